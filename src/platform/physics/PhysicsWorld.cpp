#include "platform/physics/PhysicsWorld.h"

#include "platform/content/Resources.h"
#include "platform/physics/ShapeProxy.h"

namespace ember {

PhysicsWorld::PhysicsWorld() : m_Settings(Resources::Require<PhysicsSettings>("physics")) {}

void PhysicsWorld::Simulate(float step) {
    Sync();
    if (!m_Awake.empty()) {
        m_Solver.Step(m_Awake, m_Settings->gravity, step, m_Reports);
        WritePoses();
        Sync();
        Solver::PutToSleep(m_Awake, step);
    }
    m_Broadphase.ReportTouches();
    m_Reports.Deliver();
}

void PhysicsWorld::Sync() {
    for (ShapeProxy* shape : m_ChangedShapes)
        shape->Sync();
    m_ChangedShapes.clear();
    for (BodyProxy* body : m_ChangedBodies)
        body->Sync();
    m_ChangedBodies.clear();
    m_Broadphase.PairUp();
}

/// Writing a body's transform drags along the bodies below it, so parents go first, and a sleeper that was dragged
/// is put back.
void PhysicsWorld::WritePoses() {
    for (std::size_t written = 0; written < m_Awake.size();) {
        written = m_Awake.size();
        if (!std::ranges::is_sorted(m_Awake, {}, &BodyProxy::depth))
            std::ranges::stable_sort(m_Awake, {}, &BodyProxy::depth);
        for (BodyProxy* body : m_Awake)
            body->WritePose();
        for (BodyProxy* body : m_ChangedBodies)
            body->Wake();
    }
}

}  // namespace ember
