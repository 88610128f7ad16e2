#pragma once

#include "platform/physics/Collider.h"

namespace ember {

/// It stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    void setRadius(float radius);

    ColliderShape shape() const override;

private:
    Vec3 m_Center;
    float m_Radius = 0.5f;
};

}  // namespace ember
