/*
 * Raises the button's event on a click while it is interactable; otherwise the click ends here
 * without effect.
 */
#include "platform/widgets/Button.h"

#include "platform/content/Fields.h"

namespace ember {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("onClick", &Button::onClick);
}
REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable())
        onClick.Raise();
}

}  // namespace ember
