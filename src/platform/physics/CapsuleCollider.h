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

    ColliderShape shape() const override;

private:
    Vec3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;  ///< From tip to tip.
    CapsuleAxis m_Axis = CapsuleAxis::Y;
};

}  // namespace ember
