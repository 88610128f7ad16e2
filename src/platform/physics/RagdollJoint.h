#pragma once

#include "platform/scene/Component.h"

namespace ember {

class RigidBody;

/// A ball joint with limits, which ties its object's rigid body to another. The two do not hit each other.
/// The limits count from the pose that the bodies have when the joint is created.
class RagdollJoint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< The nearest body above, when unset.
    Vec3 anchor;                   ///< In this object's space.
    Vec3 axis{0, 1, 0};            ///< The direction of the limb, in this object's space.
    float swingLimit = 50;         ///< Degrees away from the axis.
    float twistLimit = 20;         ///< Degrees about the axis, to either side.

    static void Describe(Fields<RagdollJoint>& fields);

private:
    friend class BodyProxy;
    friend class Solver;

    void OnCreate() override;

    Ref<RigidBody> m_Body;
    Vec3 m_ConnectedAnchor;
    Quat m_RestRotation;  ///< Of this object, in the connected body's space.
};

}  // namespace ember
