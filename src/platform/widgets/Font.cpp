/*
 * Names the content fields of a font and its faces: the list of faces and each family are
 * required, while bold and thicken may be left out.
 */
#include "platform/widgets/Font.h"

#include "platform/content/Resources.h"

namespace ember {

void Font::Face::Describe(Fields<Face>& fields) {
    fields.Require("family", &Face::family);
    fields.Add("bold", &Face::bold);
    fields.Add("thicken", &Face::thicken);
}

void Font::Describe(Fields<Font>& fields) {
    fields.Require("faces", &Font::faces);
}
REGISTER_ASSET(Font);

}  // namespace ember
