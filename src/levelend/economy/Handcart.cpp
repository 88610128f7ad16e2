/*
 * Sets a loaded piece of iron sliding to a random point in the box between two marker transforms.
 */
#include "levelend/economy/Handcart.h"

#include "levelend/YardMotion.h"
#include "levelend/economy/IronItem.h"
#include "platform/content/Fields.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {

void Handcart::Describe(Fields<Handcart>& fields) {
    fields.Require("leftDown", &Handcart::leftDown);
    fields.Require("rightTop", &Handcart::rightTop);
}
REGISTER_COMPONENT(Handcart);

QTransformAnim& Handcart::transformAnim() {
    return AddOnce(m_TransformAnim);
}

void Handcart::AddItem(IronItem& item) {
    constexpr float kLoadTime = 0.2f;
    // The piece becomes a child before the move, because GetRandPos answers in the cart's own
    // space.
    item.transform().SetParent(transform());
    transformAnim().MoveTo(item.transform(), GetRandPos(), kLoadTime, {}, true);
}

Vec3 Handcart::GetRandPos() const {
    return RandomPointIn(leftDown->localPosition(), rightTop->localPosition());
}

}  // namespace ember
