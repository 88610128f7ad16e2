/*
 * Exposes a capsule's center, radius, height and axis to content and packs them, unscaled, into a
 * ColliderShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &CapsuleCollider::m_Center);
    fields.Add("radius", &CapsuleCollider::m_Radius);
    fields.Add("height", &CapsuleCollider::m_Height);
    fields.Add("axis", &CapsuleCollider::m_Axis);
}

// The order of CapsuleAxis gives the index: X is 0, Y is 1, Z is 2.
ColliderShape CapsuleCollider::shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = m_Center,
            .radius = m_Radius,
            .height = m_Height,
            .axis = int(m_Axis)};
}

}  // namespace ember
