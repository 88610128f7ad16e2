/*
 * Makes a collider box-shaped: the centre and size are exposed as named fields on top of those of
 * Collider, and shape() describes the box from their current values.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &BoxCollider::m_Center);
    fields.Add("size", &BoxCollider::m_Size);
}

void BoxCollider::setCenter(const Vec3& center) {
    m_Center = center;
    // Called after the value is stored, so that a shape() read in response sees the new one.
    ShapeChanged();
}

void BoxCollider::setSize(const Vec3& size) {
    m_Size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = m_Center, .size = m_Size};
}

}  // namespace ember
