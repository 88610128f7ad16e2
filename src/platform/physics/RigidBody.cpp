/*
 * Holds a body's settings, velocities and gathered pushes, and tells its BodyProxy when they
 * change. The proxy exists only between OnActivate and OnDeactivate, so setters store their value
 * first and notify the proxy only if there is one. Forces move nothing here: they add up in
 * m_Pushes until a physics step takes them.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Fields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeProxy.h"

namespace ember {
namespace {

// A force of 10 on a mass of 2 with a step of 0.02 adds 10 * 0.02 / 2 = 0.1 to the velocity, while
// an impulse of 10 adds 5.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::physicsStep() : 1;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::m_Mass);
    fields.Add("drag", &RigidBody::drag);
    fields.Add("angularDrag", &RigidBody::angularDrag);
    fields.Add("useGravity", &RigidBody::m_UseGravity);
    fields.Add("isKinematic", &RigidBody::m_IsKinematic);
    fields.Add("constraints", &RigidBody::m_Constraints);
    fields.Add("centerOfMass", &RigidBody::m_CenterOfMass);
    fields.Check([](const RigidBody& body) -> std::string { return body.m_Mass > 0 ? "" : "mass must be above 0"; });
}

void RigidBody::setMass(float mass) {
    if (mass > 0 && std::isfinite(mass))
        m_Mass = mass;
    Changed();
}

void RigidBody::setIsKinematic(bool isKinematic) {
    // Setting the mode that it already has must not stop a moving body or drop its pushes.
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic)
        return;
    m_Velocity = m_AngularVelocity = {};
    m_Pushes = {};
    if (m_Proxy)
        m_Proxy->ModeChanged();
}

Constraints RigidBody::constraints() const {
    Constraints all = Constraints::None;
    // Content may list several flags: FreezePositionX and FreezePositionZ give 1 | 4 = 5. The
    // setter stores the combined value as a single entry.
    for (const Constraints one : m_Constraints)
        all = all | one;
    return all;
}

void RigidBody::setConstraints(Constraints constraints) {
    m_Constraints = {constraints};
    Changed();
}

void RigidBody::setCenterOfMass(const Vec3& center) {
    if (IsUsable(center))
        m_CenterOfMass = center;
    Changed();
}

void RigidBody::setVelocity(const Vec3& velocity) {
    if (!Accepts(velocity))
        return;
    m_Velocity = velocity;
    m_Driven = true;
    WakeFor(velocity);
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    if (!Accepts(velocity))
        return;
    m_AngularVelocity = velocity;
    WakeFor(velocity);
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (!Accepts(force))
        return;
    // The mass is divided out at once, so a later setMass does not alter what was added before it.
    m_Pushes.velocityChange += force * DurationOf(mode) / (DependsOnMass(mode) ? m_Mass : 1);
    WakeFor(force);
}

void RigidBody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

// Mass-dependent torque is summed apart as an angular impulse, because turning it into spin takes
// the body's inertia, which is not kept here.
void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!Accepts(torque))
        return;
    (DependsOnMass(mode) ? m_Pushes.angularImpulse : m_Pushes.spinChange) += torque * DurationOf(mode);
    WakeFor(torque);
}

bool RigidBody::sleeping() const {
    World::Use<PhysicsWorld>().Sync();
    return !m_Proxy || !m_Proxy->awake();
}

void RigidBody::OnActivate() {
    m_Proxy = std::make_unique<BodyProxy>(*this);
    RefitCollidersBelow();
}

void RigidBody::OnDeactivate() {
    m_Proxy.reset();
    m_Pushes = {};
}

void RigidBody::RefitCollidersBelow() {
    for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) {
        // A collider without a proxy needs no note, since a new ShapeProxy notes Refiltered
        // itself.
        if (collider->m_Proxy)
            collider->m_Proxy->Note(ShapeProxy::Refiltered);
    }
}

void RigidBody::Changed() {
    if (m_Proxy)
        m_Proxy->MassChanged();
}

/// A character that is told to stand still in every step may sleep all the same.
void RigidBody::WakeFor(const Vec3& motion) {
    constexpr float kNoMotion = 1e-3f;
    if (m_Proxy && Length(motion) > kNoMotion)
        m_Proxy->Disturb();
}

}  // namespace ember
