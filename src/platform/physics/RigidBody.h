#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/scene/Component.h"

namespace ember {

class BodyProxy;
class RagdollJoint;

enum class ForceMode {
    Force,           ///< Acts for one physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// The motions that a body may not make, along and about the world's axes.
enum class Constraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};
CONTENT_ENUM(Constraints, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4, FreezePosition = 7,
             FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32, FreezeRotation = 56, FreezeAll = 63);

constexpr Constraints operator|(Constraints a, Constraints b) {
    return Constraints(int(a) | int(b));
}

/// Moves its object by physics, with the colliders on it and below it. A kinematic body is moved by its transform
/// alone, and ignores forces and velocities. A value that is not finite is always ignored.
class RigidBody : public Component {
public:
    float drag = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;

    RigidBody();
    ~RigidBody() override;

    static void Describe(Fields<RigidBody>& fields);

    float mass() const { return m_Mass; }
    void setMass(float mass);
    bool isKinematic() const { return m_IsKinematic; }
    /// A body that turns kinematic stops.
    void setIsKinematic(bool isKinematic);
    Constraints constraints() const;
    void setConstraints(Constraints constraints);
    /// From the object's origin along its axes, unscaled. Until it is set, the middle of the solid colliders.
    void setCenterOfMass(const Vec3& center);

    Vec3 position() const { return transform().position(); }
    void setPosition(const Vec3& position) { transform().setPosition(position); }
    const Vec3& velocity() const { return m_Velocity; }
    /// A body that is driven this way feels no friction in the next step, so that walls do not hold it.
    void setVelocity(const Vec3& velocity);
    /// Radians a second.
    void setAngularVelocity(const Vec3& velocity);

    /// Forces and torques add up, and change the velocities in the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(const Vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// True while it is not simulated: kinematic, inactive, or come to rest.
    bool sleeping() const;

private:
    friend class BodyProxy;
    friend class RagdollJoint;

    /// What has been added since the last step.
    struct Pushes {
        Vec3 velocityChange;
        Vec3 spinChange;
        Vec3 angularImpulse;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void RefitCollidersBelow();
    void Changed();
    bool Accepts(const Vec3& value) const { return !m_IsKinematic && IsFinite(value); }
    void WakeFor(const Vec3& motion);

    float m_Mass = 1;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_Driven = false;
    std::vector<Constraints> m_Constraints;
    std::optional<Vec3> m_CenterOfMass;
    Vec3 m_Velocity;
    Vec3 m_AngularVelocity;
    Pushes m_Pushes;
    std::vector<Ref<RagdollJoint>> m_Joints;  ///< Of which it is either end.
    std::unique_ptr<BodyProxy> m_Proxy;
};

}  // namespace ember
