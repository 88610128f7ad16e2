/*
 * Moves an object in the physics step, towards a target along a curve, by a set of velocities, or
 * both at once. MoveTo records the target and the timing; OnPhysicsStep then advances the move
 * and, unless it has just arrived, applies the velocities. All movers share one changed physics
 * step, counted through StepLoan.
 */
#include "ui/tween/QTranslateAnim.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"

namespace ember {
namespace {

/// Times closer than this count as the same.
constexpr float kTimeTolerance = 0.0001f;

/// Movers overlap, so the first one borrows the physics step and the last one gives it back.
struct StepLoan {
    int movers = 0;
    // Overwritten by the first mover with the step then in force.
    float originalFixedDeltaTime = 0.02f;
};

}  // namespace

void QTranslateAnim::Describe(Fields<QTranslateAnim>& fields) {
    fields.Add("curve", &QTranslateAnim::curve);
    fields.Add("arrivedCheckDistance", &QTranslateAnim::arrivedCheckDistance);
    fields.Add("step", &QTranslateAnim::step);
    fields.Add("m", &QTranslateAnim::m);
}
REGISTER_COMPONENT(QTranslateAnim);

void QTranslateAnim::OnCreate() {
    m_RigidBody = GetInChildren<RigidBody>();
    if (m_RigidBody)
        m_IsRigidbody = true;
}

void QTranslateAnim::OnStart() {
    StepLoan& loan = World::Use<StepLoan>();
    if (loan.movers++ == 0)
        loan.originalFixedDeltaTime = Time::physicsStep();
    // Lets OnRemove tell whether this mover was ever counted; one removed before OnStart must not
    // lower the count.
    m_HoldsStep = true;
    Time::setPhysicsStep(UseFixedDeltaTime);
}

void QTranslateAnim::OnRemove() {
    if (!m_HoldsStep)
        return;
    StepLoan& loan = World::Use<StepLoan>();
    if (--loan.movers == 0)
        Time::setPhysicsStep(loan.originalFixedDeltaTime);
}

void QTranslateAnim::setIsRigidBody(bool isRigidBody) {
    // Switching it off keeps m_RigidBody, so StepTowardTarget still drops the downward part of the
    // move.
    m_IsRigidbody = isRigidBody;
    if (isRigidBody && !m_RigidBody)
        m_RigidBody = GetInChildren<RigidBody>();
}

void QTranslateAnim::AddVelValueForOneFrame(std::vector<Velocity>& forward, float f) {
    // Replaces an earlier extra instead of adding to it. GetForceMoveVector uses it for one step
    // and sets it back to 0.
    for (Velocity& velocity : forward)
        velocity.tempValue = f;
}

void QTranslateAnim::ClearVelocity() {
    ClearMomentaryVelocity();
    ClearContinuesVelocity();
}

void QTranslateAnim::MoveTo(Vec3 targetPos, float time, Action callback) {
    moveToTarget = true;
    curAnimBeginTime = Time::realTime();
    m_TargetPos = targetPos;
    // A floor on the time keeps the divisions by it finite.
    m_AnimTime = std::max(time, kTimeTolerance);
    m_AverageSpeed = GetDistance(targetPos) / m_AnimTime;
    // The callback follows the clock, not the arrival, so it can come before or after the object
    // reaches the target.
    DoActionDelay::DelayAction(time, std::move(callback));
}

Vec3 QTranslateAnim::GetMoveToTargetMoveVector() {
    const float elapsed = Time::realTime() - curAnimBeginTime;
    // Stops one sample short of the end, so that t + step never goes beyond 1.
    const float t = std::min(elapsed / m_AnimTime, 1 - step);
    // The curve's steepness around t scales the average speed; a straight line from 0 to 1 gives
    // 1.
    const float slope = (curve.Evaluate(t + step) - curve.Evaluate(t)) / step;

    // Catch up when behind. A step can fall on the very end of the time, where the speed must stay finite.
    if (const float timeLeft = m_AnimTime - elapsed; timeLeft > -kTimeTolerance)
        m_AverageSpeed = std::max(m_AverageSpeed, GetDistance(m_TargetPos) / std::max(timeLeft, kTimeTolerance));
    // With a slope of 1, a speed of 5 and a physics step of 0.02, this moves 0.1.
    return Normalized(m_TargetPos - transform().position()) * (slope * m_AverageSpeed * Time::physicsStep());
}

const std::vector<Vec3>& QTranslateAnim::GetForceMoveVector() {
    m_MomentaryMoveVec.clear();
    for (Velocity& velocity : m_VelocityList) {
        // Taken before the decay, so a velocity that runs out now still counts for this step.
        m_MomentaryMoveVec.push_back(velocity.dir * (velocity.v + velocity.tempValue));
        velocity.tempValue = 0;
        velocity.Atten();
    }
    std::erase_if(m_VelocityList, [](const Velocity& velocity) { return velocity.v <= 0; });
    return m_MomentaryMoveVec;
}

void QTranslateAnim::OnPhysicsStep() {
    if (Time::physicsStep() > UseFixedDeltaTime + kTimeTolerance) {
        // While the physics step is still longer than this mover needs, the move's clock is held
        // at its start.
        curAnimBeginTime = Time::realTime();
        return;
    }
    if (moveToTarget && StepTowardTarget())
        return;
    StepForces();
}

bool QTranslateAnim::StepTowardTarget() {
    Vec3 displacement = GetMoveToTargetMoveVector();
    const float distance = GetDistance(m_TargetPos);
    // Arrives when near enough or when this step would overshoot: 0.08 left against a step of 0.1
    // snaps to the target.
    if (distance <= std::max(arrivedCheckDistance, Length(displacement))) {
        moved().setPosition(m_TargetPos);
        Stop();
        moveToTarget = false;
        GameDebug::Log(Format("arrived! m_TargetPos:({}, {}, {})  GetDistance(m_TargetPos):{}", m_TargetPos.x,
                              m_TargetPos.y, m_TargetPos.z, distance));
        return true;
    }
    // A body falls by itself.
    if (!m_IsRigidbody && m_RigidBody && displacement.y < 0)
        displacement.y = 0;
    moved().Translate(displacement);
    return false;
}

void QTranslateAnim::StepForces() {
    const std::vector<Vec3>& momentary = GetForceMoveVector();
    // With nothing to apply, the body keeps the velocity it has.
    if (momentary.empty() && m_ContinuesVelocityList.empty())
        return;
    Vec3 sum{0};
    for (const Velocity& velocity : m_ContinuesVelocityList)
        sum += velocity.dir * velocity.v;
    for (const Vec3& part : momentary)
        sum += part;

    if (!m_IsRigidbody) {
        transform().Translate(sum * Time::physicsStep());
    } else if (!m_RigidBody) {
        GameDebug::LogError("rigidbody null :" + object().name());
    } else {
        // Setting the velocity replaces all of it, so without an upward push the body's own
        // vertical speed is carried over. A sum of 0 with the body falling at -3 stays -3, while a
        // push of 4 gives 4.
        if (sum.y <= kTinyLength)
            sum.y += m_RigidBody->velocity().y;
        m_RigidBody->setVelocity(sum);
    }
}

Transform& QTranslateAnim::moved() const {
    // The body can sit on a child, so it is the body's transform that moves in that mode.
    return m_IsRigidbody && m_RigidBody ? m_RigidBody->transform() : transform();
}

}  // namespace ember
