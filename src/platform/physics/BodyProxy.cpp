/*
 * Keeps a Bullet body in step with a RigidBody and its Transform. Changes of pose, mass or mode
 * only mark the proxy and queue it; Sync later takes them in, refits the mass and wakes the body.
 * Within a step ApplyForces loads the velocities into the solver body, Integrate takes the solved
 * ones back and moves the stored pose, WritePose hands that pose to the Transform, and Settle adds
 * up the time at rest. Sync does nothing for a kinematic body.
 */
#include "platform/physics/BodyProxy.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeProxy.h"

namespace ember {
namespace {

constexpr float kMinMass = 1e-3f;
constexpr float kMaxSpeed = 100;
// Radians a second, as Bullet counts spin: 12 is just under two turns.
constexpr float kMaxSpin = 12;
constexpr float kRestSpeed = 0.08f;
constexpr float kRestSpin = 0.3f;
constexpr float kRestTime = 0.4f;
/// What has fallen this far below the world's origin is no longer simulated.
constexpr float kAbyss = -200;
/// A speck or a needle would spin too easily for the solver: it turns like something plumper.
constexpr float kMinTurningSize = 0.15f;
constexpr float kMinInertiaShare = 0.3f;

/// 1 for each of three axes that is free, from the flag of the first.
Vec3 FreeAxes(Constraints constraints, Constraints first) {
    // Dividing by the first flag moves it down to bit 0. This relies on the flags for x, y and z
    // being neighbouring bits in that order.
    const int frozen = int(constraints) / int(first);
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

Vec3 Limited(const Vec3& v, float limit) {
    const float length = Length(v);
    // A NaN length fails the comparison and an infinite one cannot be scaled back, so both end as
    // zero.
    return length <= limit ? v : std::isfinite(length) ? v * (limit / length) : Vec3();
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : m_Owner(body), m_World(World::Use<PhysicsWorld>()) {
    m_SolverBody.setFlags(0);
    m_Owner.transform().AddWatcher(*this);
    OnReparented();
}

BodyProxy::~BodyProxy() {
    m_Owner.transform().RemoveWatcher(*this);
    // The world's lists refer to this proxy by address, so it has to leave them before it is gone.
    if (m_Queued)
        m_World.Unqueue(*this);
    if (m_Awake)
        std::erase(m_World.awakeBodies(), this);
    for (ShapeProxy* shape : m_Shapes)
        shape->LoseBody();
}

BodyProxy* BodyProxy::Nearest(const Transform& from) {
    // The search starts at the object itself and passes over bodies that are not running.
    for (const Transform* at = &from; at; at = at->parent().get()) {
        if (BodyProxy* body = Of(at->Get<RigidBody>()))
            return body;
    }
    return nullptr;
}

BodyProxy* BodyProxy::Across(const Ref<RagdollJoint>& joint) const {
    if (!joint || !joint->running())
        return nullptr;
    // The joint names its two ends differently, so the answer depends on which end this body is.
    // It has to be one of the two.
    return Of(joint->m_Body.get() == &m_Owner ? joint->connectedBody : joint->m_Body);
}

bool BodyProxy::IsJoinedTo(const BodyProxy& other) const {
    return std::ranges::any_of(joints(), [&](const Ref<RagdollJoint>& joint) { return Across(joint) == &other; });
}

void BodyProxy::AddShape(ShapeProxy& shape) {
    m_Shapes.push_back(&shape);
    // Colliders decide the centre of mass and the inertia, so a change of shapes calls for a new
    // fit.
    MassChanged();
}

void BodyProxy::RemoveShape(ShapeProxy& shape) {
    std::erase(m_Shapes, &shape);
    MassChanged();
}

void BodyProxy::MassChanged() {
    m_MassStale = true;
    Queue();
}

void BodyProxy::ModeChanged() {
    // Clearing this defeats the early return in Sync, so a body that turns dynamic is set up in
    // full. One that turns kinematic is not queued and stays unsimulated.
    m_Usable = false;
    if (std::exchange(m_Awake, false))
        std::erase(m_World.awakeBodies(), this);
    // Whether two shapes may hit depends on which of them are dynamic, so their pairs must be
    // judged again.
    for (ShapeProxy* shape : m_Shapes)
        shape->Note(ShapeProxy::Refiltered);
    MassChanged();
}

void BodyProxy::OnMoved() {
    Queue();
}

void BodyProxy::OnReparented() {
    m_Depth = 0;
    for (Ref<Transform> above = m_Owner.transform().parent(); above; above = above->parent())
        ++m_Depth;
    Queue();
}

void BodyProxy::Queue() {
    // The order matters: a kinematic body must not get the flag, or it would count as queued
    // without being in the queue.
    if (dynamic() && !std::exchange(m_Queued, true))
        m_World.Queue(*this);
}

void BodyProxy::Sync() {
    m_Queued = false;
    if (!dynamic())
        return;
    const Vec3 position = m_Owner.transform().position();
    const Quat rotation = m_Owner.transform().rotation();
    // The pose that WritePose stored compares equal here. Going on would reach Disturb and reset
    // the rest time, and a body queued by its own movement could not fall asleep.
    if (m_Usable && !m_MassStale && position == m_Position && rotation == m_Rotation)
        return;

    m_Usable = IsUsable(position, rotation);
    // The last good pose and a stale mass are kept, and the next Sync tries again.
    if (!m_Usable) {
        if (std::exchange(m_Awake, false))
            std::erase(m_World.awakeBodies(), this);
        return;
    }
    m_Position = position;
    m_Rotation = rotation;
    // FitMass measures the shapes against the pose stored just above and sets the centre of mass
    // that the next line needs. Moving the solver body last also lets Bullet refresh its world
    // inertia from the new mass.
    if (std::exchange(m_MassStale, false))
        FitMass();
    m_SolverBody.setCenterOfMassTransform(ToBullet(position + rotation * m_CenterOfMass, rotation));
    Disturb();
}

/// The body turns like a solid box around its solid colliders.
void BodyProxy::FitMass() {
    const btTransform pose = ToBullet(m_Position, m_Rotation);
    std::optional<btDbvtVolume> around;
    for (const ShapeProxy* shape : m_Shapes) {
        if (!shape->present() || shape->collider().isTrigger())
            continue;
        // The box is taken in the body's own space, so the fit does not depend on how the body is
        // turned in the world.
        btDbvtVolume box = shape->volume().BoxAt(pose.inverseTimes(shape->volume().pose()));
        if (around)
            Merge(box, *around, box);
        around = box;
    }
    // A centre set on the RigidBody wins over the middle of the box; with neither, the body turns
    // about its transform's origin.
    m_CenterOfMass = m_Owner.m_CenterOfMass.value_or(around ? FromBullet(around->Center()) : Vec3());

    const float mass = std::max(kMinMass, m_Owner.m_Mass);
    const Vec3 size = glm::max(around ? FromBullet(around->Lengths()) : Vec3(1), Vec3(kMinTurningSize));
    const Vec3 squares = size * size;
    Vec3 inertia = mass / 12 * Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
    // A needle of size 0.15, 0.15, 2 and mass 12 has inertia 4.02, 4.02, 0.045. The last is raised
    // to 0.3 * 4.02, about 1.21.
    inertia = glm::max(inertia, Vec3(kMinInertiaShare * std::max({inertia.x, inertia.y, inertia.z})));
    m_SolverBody.setMassProps(mass, ToBullet(inertia));
    m_SolverBody.setLinearFactor(ToBullet(FreeAxes(m_Owner.constraints(), Constraints::FreezePositionX)));
    m_SolverBody.setAngularFactor(ToBullet(FreeAxes(m_Owner.constraints(), Constraints::FreezeRotationX)));
}

void BodyProxy::Wake() {
    // The flag keeps a body from being listed twice.
    if (m_Usable && !std::exchange(m_Awake, true))
        m_World.awakeBodies().push_back(this);
}

void BodyProxy::Disturb() {
    m_RestTime = 0;
    Wake();
}

void BodyProxy::Sleep() {
    // The awakeBodies list is left alone, so the caller has to drop the body from it; otherwise a
    // later Wake would list it a second time.
    m_Awake = false;
    m_Owner.m_Velocity = m_Owner.m_AngularVelocity = {};
}

void BodyProxy::ApplyForces(const Vec3& gravity, float step) {
    // Taking the pushes also empties them, so each acts in one step only.
    const RigidBody::Pushes pushes = std::exchange(m_Owner.m_Pushes, {});
    Vec3 velocity = m_Owner.m_Velocity + pushes.velocityChange + (m_Owner.m_UseGravity ? gravity * step : Vec3());
    // Spin changes apply as they are, while an angular impulse first goes through the inverse
    // inertia, so heavy or wide bodies answer less.
    Vec3 spin = m_Owner.m_AngularVelocity + pushes.spinChange +
                FromBullet(m_SolverBody.getInvInertiaTensorWorld() * ToBullet(pushes.angularImpulse));
    // Drag 2 with a step of 0.02 keeps 0.96 of the speed. The clamp stops a large drag from
    // reversing the motion.
    velocity *= Clamp01(1 - m_Owner.drag * step);
    spin *= Clamp01(1 - m_Owner.angularDrag * step);
    // The factors are 0 on frozen axes and cancel whatever was gathered there.
    m_SolverBody.setLinearVelocity(ToBullet(Limited(velocity, kMaxSpeed)) * m_SolverBody.getLinearFactor());
    m_SolverBody.setAngularVelocity(ToBullet(Limited(spin, kMaxSpin)) * m_SolverBody.getAngularFactor());
}

void BodyProxy::Integrate(float step) {
    m_Owner.m_Velocity = Limited(FromBullet(m_SolverBody.getLinearVelocity()), kMaxSpeed);
    m_Owner.m_AngularVelocity = Limited(FromBullet(m_SolverBody.getAngularVelocity()), kMaxSpin);
    // Being driven lasts for one step and has to be claimed again for the next.
    m_Owner.m_Driven = false;

    btTransform next;
    btTransformUtil::integrateTransform(m_SolverBody.getWorldTransform(), ToBullet(m_Owner.m_Velocity),
                                        ToBullet(m_Owner.m_AngularVelocity), step, next);
    const bool turns = !m_SolverBody.getAngularFactor().isZero();
    // With all turning frozen the stored rotation is kept as it is, free of rounding from the trip
    // through Bullet.
    const Quat rotation = turns ? FromBullet(next.getRotation()) : m_Rotation;
    // Bullet moves the centre of mass; taking off the turned offset gives the transform's
    // position, the reverse of what Sync does.
    const Vec3 position = FromBullet(next.getOrigin()) - rotation * m_CenterOfMass;
    if (IsUsable(position, rotation)) {
        m_Position = position;
        m_Rotation = rotation;
    }
    // If the new pose is unusable, the solver body goes back to the last good one, so the two do
    // not drift apart.
    m_SolverBody.setCenterOfMassTransform(
        IsUsable(position, rotation) ? next : ToBullet(m_Position + m_Rotation * m_CenterOfMass, m_Rotation));
}

void BodyProxy::WritePose() {
    Transform& transform = m_Owner.transform();
    // Values that have not changed are not written, which spares the transform needless updates.
    if (transform.rotation() != m_Rotation)
        transform.setRotation(m_Rotation);
    if (transform.position() != m_Position)
        transform.setPosition(m_Position);
    // Read back, so that rounding is not mistaken for a write by the game.
    m_Position = transform.position();
    m_Rotation = transform.rotation();
}

bool BodyProxy::Settle(float step) {
    // A body at the top of a throw is slow for a moment. Without support it is still falling, so
    // that must not count as rest.
    const bool falls = m_Owner.m_UseGravity && !supported && m_SolverBody.getLinearFactor().y() != 0;
    const bool still = Length(m_Owner.m_Velocity) < kRestSpeed && Length(m_Owner.m_AngularVelocity) < kRestSpin;
    // Any movement starts the count again; with a step of 0.02 it takes about 20 still steps in a
    // row.
    m_RestTime = still && !falls ? m_RestTime + step : 0;
    return m_RestTime >= kRestTime || m_Position.y < kAbyss;
}

}  // namespace ember
