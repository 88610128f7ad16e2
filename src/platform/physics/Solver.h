#pragma once

#include "platform/physics/BodyProxy.h"
#include "platform/physics/Pair.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>

namespace ember {

class ContactReports;

/// Moves the bodies that are awake. It stands in for Bullet's own world, which walks every object in every step.
class Solver {
public:
    Solver();

    /// The list grows by the bodies that these run into.
    void Step(const std::vector<BodyProxy*>& awake, const Vec3& gravity, float step, ContactReports& reports);
    /// Takes off the list each group of bodies that lean on each other and have all come to rest.
    static void PutToSleep(std::vector<BodyProxy*>& awake, float step);

private:
    void Collide(BodyProxy& body);
    void FindPoints(Pair& pair);
    void DropSeamPoints(const ShapeProxy& shape);
    void AddJoints(BodyProxy& body);
    void Link(BodyProxy& body, BodyProxy* other);
    btRigidBody& SolverBodyOf(BodyProxy* body);
    void Solve(const std::vector<BodyProxy*>& awake, float step);

    btSequentialImpulseConstraintSolver m_Solver;
    btContactSolverInfo m_Info;
    btRigidBody m_Fixed{0, nullptr, nullptr};  ///< Stands for all that is not dynamic.
    std::uint64_t m_Step = 0;

    // Of the current step.
    std::vector<PairPtr> m_Pairs;
    std::vector<std::pair<BodyProxy*, BodyProxy*>> m_Links;
    std::vector<const RagdollJoint*> m_Joints;
    std::deque<btConeTwistConstraint> m_Constraints;
    std::vector<btCollisionObject*> m_BodyList;
    std::vector<btPersistentManifold*> m_ManifoldList;
    std::vector<btTypedConstraint*> m_ConstraintList;
};

}  // namespace ember
