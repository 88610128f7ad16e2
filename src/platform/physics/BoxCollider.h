/*
 * Declares a collider that is a box with its own centre and size, changed through setters that
 * also announce the new shape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace ember {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    const Vec3& center() const { return m_Center; }
    void setCenter(const Vec3& center);
    const Vec3& size() const { return m_Size; }
    void setSize(const Vec3& size);

    ColliderShape shape() const override;

private:
    Vec3 m_Center;
    // A new box is a cube with edges of 1.
    Vec3 m_Size{1};
};

}  // namespace ember
