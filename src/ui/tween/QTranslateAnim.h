#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace ember {

class RigidBody;

struct Force {
    Vec3 dir{0};  ///< Of any length.
    float power = 0;
    float atten = 1;  ///< Speed lost in each physics step.
};

struct Velocity {
    Velocity(Vec3 direction, float speed) : Velocity(Normalized(direction), speed, 1) {}
    Velocity(Vec3 unitDirection, float speed, float attenuation)
        : dir(unitDirection), v(speed), atten(attenuation), m_OriginalV(speed) {}

    float originalV() const { return m_OriginalV; }
    void Atten() { v -= atten; }

    Vec3 dir;
    float v;              ///< Units a second.
    float atten;          ///< Speed lost in each physics step.
    float tempValue = 0;  ///< Extra speed for the next step only.

private:
    float m_OriginalV;
};

/// Moves its object in the physics step: by forces, and toward a target along a curve.
/// It sets the world's physics step to UseFixedDeltaTime while any mover exists, and waits while the step is longer.
class QTranslateAnim : public Component {
public:
    static constexpr float UseFixedDeltaTime = 1.0f / 60;

    Curve curve = Curve::Linear();  ///< Paces a move to a target.
    float arrivedCheckDistance = 0.1f;
    float step = 0.001f;  ///< Over which the slope of the curve is taken.
    float m = 1;          ///< The mass.

    static void Describe(Fields<QTranslateAnim>& fields);

    /// Whether it drives the rigid body in place of the transform. On by itself when the object has one.
    bool isRigidBody() const { return m_IsRigidbody; }
    void setIsRigidBody(bool isRigidBody);
    std::vector<Velocity>& velocityList() { return m_VelocityList; }
    std::vector<Velocity>& continuesVelocityList() { return m_ContinuesVelocityList; }

    void AddMomentaryForce(const Force& force) { m_VelocityList.push_back(Force2Velocity(force)); }
    void AddContinuesForce(const Force& force) { m_ContinuesVelocityList.push_back(Force2Velocity(force)); }
    static void AddVelValueForOneFrame(std::vector<Velocity>& forward, float f);
    void ClearMomentaryVelocity() { m_VelocityList.clear(); }
    void ClearContinuesVelocity() { m_ContinuesVelocityList.clear(); }
    void ClearVelocity();

    /// The callback comes after `time` of real time, arrived or not, and outlives this component.
    void MoveTo(Vec3 targetPos, float time, Action callback = {});
    /// Ends the forces. A move to a target goes on.
    void Stop() { ClearVelocity(); }

    float GetDistance(Vec3 targetPos) const { return Distance(transform().position(), targetPos); }
    Velocity Force2Velocity(const Force& force) const { return {Normalized(force.dir), force.power / m, force.atten}; }
    /// Spends one step of the momentary velocities, and gives what each adds to it.
    const std::vector<Vec3>& GetForceMoveVector();
    /// The displacement of one step toward the target.
    Vec3 GetMoveToTargetMoveVector();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
    void OnPhysicsStep() override;

    /// True on arrival.
    bool StepTowardTarget();
    void StepForces();
    /// The transform of the body in rigid-body mode, else that of this object.
    Transform& moved() const;

    bool m_IsRigidbody = false;
    Ref<RigidBody> m_RigidBody;
    bool m_HoldsStep = false;

    bool moveToTarget = false;
    Vec3 m_TargetPos{0};
    float m_AnimTime = 0;
    float curAnimBeginTime = 0;  ///< Real time.
    float m_AverageSpeed = 0;

    std::vector<Velocity> m_VelocityList;
    std::vector<Velocity> m_ContinuesVelocityList;
    std::vector<Vec3> m_MomentaryMoveVec;  ///< Reused, so that a step allocates nothing.
};

}  // namespace ember
