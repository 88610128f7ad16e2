#pragma once

#include "platform/scene/Component.h"

namespace ember {

class IronItem;
class QTransformAnim;

/// The barrow in which the player carries iron.
class Handcart : public Component {
public:
    Ref<Transform> leftDown;  ///< With rightTop, the box that the pieces lie in. Both are direct children.
    Ref<Transform> rightTop;

    static void Describe(Fields<Handcart>& fields);

    QTransformAnim& transformAnim();
    void AddItem(IronItem& item);
    /// In the cart's own space.
    Vec3 GetRandPos() const;

private:
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
