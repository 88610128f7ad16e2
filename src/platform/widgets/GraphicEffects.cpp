/*
 * Lists the content fields of the outline and the shadow, which hold settings and draw nothing; a
 * graphic on the same object reads them while it draws.
 */
#include "platform/widgets/GraphicEffects.h"

#include "platform/content/Fields.h"

namespace ember {

void Outline::Describe(Fields<Outline>& fields) {
    fields.Add("color", &Outline::color);
    fields.Add("width", &Outline::width);
}
REGISTER_COMPONENT(Outline);

void DropShadow::Describe(Fields<DropShadow>& fields) {
    fields.Add("color", &DropShadow::color);
    fields.Add("offset", &DropShadow::offset);
}
REGISTER_COMPONENT(DropShadow);

}  // namespace ember
