/*
 * Gives physics a ball in the form of a capsule whose height is left at its default, so that it
 * shares the capsule code in Volume.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &SphereCollider::m_Center);
    fields.Add("radius", &SphereCollider::m_Radius);
}

void SphereCollider::setRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Capsule, .center = m_Center, .radius = m_Radius};
}

}  // namespace ember
