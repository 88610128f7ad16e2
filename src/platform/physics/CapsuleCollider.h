#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/physics/Collider.h"

namespace ember {

enum class CapsuleAxis { X, Y, Z };
CONTENT_ENUM(CapsuleAxis, X, Y, Z);

/// Its radius follows the larger of the two scales across its axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    const Vec3& center() const { return m_Center; }
    void setCenter(const Vec3& center);
    float radius() const { return m_Radius; }
    void setRadius(float radius);
    /// From tip to tip.
    float height() const { return m_Height; }
    void setHeight(float height);

    ColliderShape shape() const override;

private:
    Vec3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;
    CapsuleAxis m_Axis = CapsuleAxis::Y;
};

}  // namespace ember
