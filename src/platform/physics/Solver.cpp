/*
 * Moves the awake bodies by one step: it applies forces, finds contact points, turns joints into
 * constraints, has Bullet solve them, integrates the poses and reports the hits. While contacts
 * and joints are gathered, Link notes which bodies depend on each other, and Step then joins them
 * into islands. PutToSleep reads those islands and takes them apart again, so it belongs after
 * Step. The lists of pairs, links, joints and constraints last for one step only.
 */
#include "platform/physics/Solver.h"

#include "platform/physics/ContactReports.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/ShapeProxy.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace ember {
namespace {

constexpr float kMinBounceSpeed = 1.5f;
/// A hit begins at this distance, and ends at kContactReach.
constexpr float kHitDistance = 0.002f;
/// An edge that stands no higher than this over a surface is a seam of it.
constexpr float kSeamHeight = 0.003f;

// Finds the root of a body's island, and shortens the path as it goes. In a chain A, B, C, D, A is
// pointed at C and the walk goes on from there. A root points at itself.
BodyProxy& IslandOf(BodyProxy& body) {
    BodyProxy* root = &body;
    while (root->island != root)
        root = root->island = root->island->island;
    return *root;
}

/// A contact point as one of its two shapes sees it.
struct Foothold {
    btVector3 point;   ///< On the other shape.
    btVector3 normal;  ///< Away from the other shape.
    float distance;
};

// Bullet's normal points from B toward A, so it already leads away from the other shape for A and
// is turned round for B.
Foothold FootholdOf(const ShapeProxy& shape, const Pair& pair, int index) {
    const btManifoldPoint& point = pair.manifold->getContactPoint(index);
    if (&shape == pair.a)
        return {point.m_positionWorldOnB, point.m_normalWorldOnB, point.m_distance1};
    return {point.m_positionWorldOnA, -point.m_normalWorldOnB, point.m_distance1};
}

// Points against a dynamic body do not count, so seams are only looked for in fixed or kinematic
// surroundings.
int FootholdCount(const ShapeProxy& shape, const Pair& pair) {
    return pair.manifold && !pair.Other(shape).dynamicBody() ? pair.manifold->getNumContacts() : 0;
}

bool IsSeam(const ShapeProxy& shape, const Foothold& edge) {
    for (const PairPtr& pair : shape.pairs) {
        for (int i = 0; i < FootholdCount(shape, *pair); ++i) {
            const Foothold surface = FootholdOf(shape, *pair, i);
            // Normals less than 60 degrees apart, but not the same, may belong to one floor. Say a
            // capsule touches a floor with normal (0, 1, 0), and less deeply the edge of the next
            // box with a normal leaning 30 degrees, so alike is 0.87. If the boxes are flush, the
            // edge is 0 above the floor and counts as a seam. A step 0.1 high does not.
            const float alike = edge.normal.dot(surface.normal);
            if (surface.distance < edge.distance && alike > 0.5f && alike < 0.99999f &&
                (edge.point - surface.point).dot(surface.normal) < kSeamHeight)
                return true;
        }
    }
    return false;
}

void ReportHit(const PairPtr& pair, ContactReports& reports) {
    const btManifoldPoint* deepest = nullptr;
    bool pushed = false;
    for (int i = 0; i < pair->manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair->manifold->getContactPoint(i);
        pushed = pushed || point.m_appliedImpulse > 0;
        if (!deepest || point.m_distance1 < deepest->m_distance1)
            deepest = &point;
    }
    // A new hit needs a push or a gap under 0.002, but a pair that has met stays in touch while it
    // has any point. A gap that wavers around the limit therefore does not start and end hits in
    // turn.
    if (deepest && (pair->met || pushed || deepest->m_distance1 < kHitDistance))
        reports.Update(pair, true, FromBullet(deepest->m_positionWorldOnB), FromBullet(deepest->m_normalWorldOnB));
    else
        reports.Update(pair, false);
}

}  // namespace

Solver::Solver() {
    // Every overlap is undone by moving alone, so that nothing leaps out of what it was put into.
    m_Info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    m_Info.m_restitutionVelocityThreshold = kMinBounceSpeed;
    m_Info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // The solver may stop iterating early once its remaining error is this small.
    m_Info.m_leastSquaresResidualThreshold = 1e-9f;
}

void Solver::Step(const std::vector<BodyProxy*>& awake, const Vec3& gravity, float step, ContactReports& reports) {
    ++m_Step;
    // Waking a body can append to this very list, so the loop goes by index and reads the size
    // anew each time. A range-for would be left with invalid iterators.
    for (std::size_t i = 0; i < awake.size(); ++i) {
        BodyProxy& body = *awake[i];
        body.supported = false;
        body.ApplyForces(gravity, step);
        Collide(body);
        AddJoints(body);
    }
    // Linking the same two bodies twice does no harm, as their common root is then only pointed at
    // itself.
    for (const auto& [a, b] : m_Links)
        IslandOf(*a).island = &IslandOf(*b);
    Solve(awake, step);
    for (BodyProxy* body : awake)
        body->Integrate(step);
    for (const PairPtr& pair : m_Pairs)
        ReportHit(pair, reports);

    m_Pairs.clear();
    m_Links.clear();
    m_Joints.clear();
    m_Constraints.clear();
}

void Solver::Collide(BodyProxy& body) {
    for (const ShapeProxy* shape : body.shapes()) {
        for (const PairPtr& pair : shape->pairs) {
            if (!pair->solid)
                continue;
            // A pair of two awake bodies is reached from both sides. The step number lets only the
            // first visit find points, while Link below still runs for each side and marks both as
            // supported.
            if (std::exchange(pair->contactStep, m_Step) != m_Step) {
                FindPoints(*pair);
                m_Pairs.push_back(pair);
            }
            if (pair->manifold->getNumContacts() > 0)
                Link(body, pair->Other(*shape).dynamicBody());
        }
        // Seams are judged by comparing points across all the pairs of a shape, so those pairs
        // must have their points first.
        if (shape->volume().kind() == Volume::Kind::Capsule)
            DropSeamPoints(*shape);
    }
}

void Solver::FindPoints(Pair& pair) {
    const ShapeProxy& a = *pair.a;
    const ShapeProxy& b = *pair.b;
    const btRigidBody& bodyA = SolverBodyOf(a.body());
    const btRigidBody& bodyB = SolverBodyOf(b.body());
    // A manifold is tied to its two solver bodies. When a side changes between its own body and
    // m_Fixed, the manifold is made anew and its gathered points are lost.
    if (!pair.manifold || pair.manifold->getBody0() != &bodyA || pair.manifold->getBody1() != &bodyB)
        pair.manifold = std::make_unique<btPersistentManifold>(&bodyA, &bodyB, 0, kContactReach, BT_LARGE_FLOAT);
    btPersistentManifold& manifold = *pair.manifold;

    btDbvtVolume reach = a.volume().box();
    reach.Expand(ToBullet(Vec3(kContactReach)));
    // The pair stays in m_Pairs without any points, so that ReportHit can still end its hit.
    if (!Intersect(reach, b.volume().box())) {
        manifold.clearManifold();
        return;
    }
    // Most tests give one point a step, and the manifold gathers them. A driven body outruns its old points.
    const bool driven = (a.dynamicBody() && a.body()->driven()) || (b.dynamicBody() && b.body()->driven());
    if (driven && (a.volume().kind() == Volume::Kind::Capsule || b.volume().kind() == Volume::Kind::Capsule))
        manifold.clearManifold();
    // Old points are moved along with the bodies, and those that have come apart are dropped,
    // before new ones are merged in.
    manifold.refreshContactPoints(bodyA.getWorldTransform(), bodyB.getWorldTransform());

    const btCollisionObjectWrapper wrapperA(nullptr, nullptr, &bodyA, a.volume().pose(), -1, -1);
    const btCollisionObjectWrapper wrapperB(nullptr, nullptr, &bodyB, b.volume().pose(), -1, -1);
    btManifoldResult result(&wrapperA, &wrapperB);
    result.setPersistentManifold(&manifold);
    FindContacts(a.volume(), b.volume(), result);

    // Frictions of 0.4 and 0.9 combine to 0.6, their geometric mean, while the larger bounce wins.
    // The lower bound keeps a negative product out of the root.
    const float friction = driven ? 0 : std::sqrt(std::max(0.0f, a.collider().friction() * b.collider().friction()));
    const float bounce = Clamp01(std::max(a.collider().bounce(), b.collider().bounce()));
    // As the normal points from B to A, a positive product with it means that they close in. B
    // rising at 3 toward a resting A above it gives 3, which is fast enough to bounce.
    const btVector3 approach = bodyB.getLinearVelocity() - bodyA.getLinearVelocity();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = bounce;
        // The solver would spend the bounce on closing what is left of the gap.
        if (bounce > 0 && approach.dot(point.m_normalWorldOnB) > kMinBounceSpeed)
            point.m_distance1 = std::min(point.m_distance1, 0.0f);
        // Friction remembered from the last step has to go too, or a warm start could bring it
        // back.
        if (driven)
            point.m_appliedImpulseLateral1 = point.m_appliedImpulseLateral2 = 0;
    }
}

/// A round shape that slides toward the joint of two boxes meets the far one's edge at a slant, and would hop.
void Solver::DropSeamPoints(const ShapeProxy& shape) {
    for (const PairPtr& pair : shape.pairs) {
        // Bullet fills the gap of a removed point with the last one. Counting down means that this
        // one has already been checked.
        for (int i = FootholdCount(shape, *pair); i-- > 0;) {
            if (IsSeam(shape, FootholdOf(shape, *pair, i)))
                pair->manifold->removeContactPoint(i);
        }
    }
}

void Solver::AddJoints(BodyProxy& body) {
    for (const Ref<RagdollJoint>& joint : body.joints()) {
        BodyProxy* other = body.Across(joint);
        if (!other)
            continue;
        Link(body, other);
        // Both ends list the joint, so both are linked, but it gets only one constraint. It is
        // noted before its pose is checked, so an unusable joint is not tried twice.
        if (std::ranges::find(m_Joints, joint.get()) != m_Joints.end())
            continue;
        m_Joints.push_back(joint.get());

        // The constraint twists about the x axis of its two frames.
        const Quat limb = FromToRotation(kRight, joint->axis);
        const Transform& own = joint->transform();
        const Transform& connected = joint->connectedBody->transform();
        const Vec3 anchorA = connected.TransformPoint(joint->m_ConnectedAnchor);
        const Vec3 anchorB = own.TransformPoint(joint->anchor);
        // In the rest pose the connected rotation times m_RestRotation equals the object's own
        // rotation. Both frames then coincide, and swing and twist count from zero.
        const Quat rotationA = connected.rotation() * joint->m_RestRotation * limb;
        const Quat rotationB = own.rotation() * limb;
        if (!IsUsable(anchorA, rotationA) || !IsUsable(anchorB, rotationB))
            continue;
        btRigidBody& a = SolverBodyOf(BodyProxy::Of(joint->connectedBody));
        btRigidBody& b = SolverBodyOf(BodyProxy::Of(joint->m_Body));
        // A deque builds each constraint in place and does not move the earlier ones as it grows.
        // The same swing limit is given twice, which makes the cone round.
        m_Constraints
            .emplace_back(a, b, a.getWorldTransform().inverseTimes(ToBullet(anchorA, rotationA)),
                          b.getWorldTransform().inverseTimes(ToBullet(anchorB, rotationB)))
            .setLimit(joint->swingLimit * kDegToRad, joint->swingLimit * kDegToRad, joint->twistLimit * kDegToRad);
    }
}

void Solver::Link(BodyProxy& body, BodyProxy* other) {
    // Touching something fixed is enough to need the solver, even though it joins no island.
    body.supported = true;
    if (!other)
        return;
    other->Wake();
    if (other->awake())
        m_Links.emplace_back(&body, other);
}

btRigidBody& Solver::SolverBodyOf(BodyProxy* body) {
    // m_Fixed has no mass, so impulses do not move it, and everything that is not simulated can
    // share it.
    return body && body->simulated() ? body->solverBody() : m_Fixed;
}

void Solver::Solve(const std::vector<BodyProxy*>& awake, float step) {
    m_BodyList.clear();
    m_ManifoldList.clear();
    m_ConstraintList.clear();
    for (BodyProxy* body : awake) {
        // A body without contacts or joints skips the solver and is moved by Integrate alone.
        if (body->supported)
            m_BodyList.push_back(&body->solverBody());
    }
    for (const PairPtr& pair : m_Pairs) {
        if (pair->manifold->getNumContacts() > 0)
            m_ManifoldList.push_back(pair->manifold.get());
    }
    for (btConeTwistConstraint& constraint : m_Constraints)
        m_ConstraintList.push_back(&constraint);
    // Whatever has points or a constraint has also marked a body as supported, so nothing is left
    // to solve here.
    if (m_BodyList.empty())
        return;

    m_Info.m_timeStep = step;
    m_Solver.solveGroup(m_BodyList.data(), int(m_BodyList.size()), m_ManifoldList.data(), int(m_ManifoldList.size()),
                        m_ConstraintList.data(), int(m_ConstraintList.size()), m_Info, nullptr, nullptr);
}

// Any body may be a root, so all start out as resting. One restless body then clears the flag at
// its root: if the top of a stack of three still moves, all three stay awake. The verdict is
// complete only after every body has settled, hence the separate loops.
void Solver::PutToSleep(std::vector<BodyProxy*>& awake, float step) {
    for (BodyProxy* body : awake)
        body->islandRests = true;
    for (BodyProxy* body : awake) {
        if (!body->Settle(step))
            IslandOf(*body).islandRests = false;
    }
    for (BodyProxy* body : awake) {
        if (IslandOf(*body).islandRests)
            body->Sleep();
    }
    // No body is left pointing at one that may go.
    for (BodyProxy* body : awake)
        body->island = body;
    std::erase_if(awake, [](const BodyProxy* body) { return !body->awake(); });
}

}  // namespace ember
