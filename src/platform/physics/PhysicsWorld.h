#pragma once

#include "platform/content/Asset.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/ContactReports.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Solver.h"
#include "platform/scene/World.h"

namespace ember {

/// Runs the physics step. Shapes and bodies queue themselves when they change, and nothing else is ever looked at.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    void Simulate(float step) override;
    /// Takes in all that has changed since the last call.
    void Sync();

    const PhysicsSettings& settings() const { return *m_Settings; }
    Broadphase& broadphase() { return m_Broadphase; }
    std::vector<BodyProxy*>& awakeBodies() { return m_Awake; }
    std::uint64_t NewId() { return ++m_LastId; }

    void Queue(ShapeProxy& shape) { m_ChangedShapes.push_back(&shape); }
    void Queue(BodyProxy& body) { m_ChangedBodies.push_back(&body); }
    void Unqueue(ShapeProxy& shape) { std::erase(m_ChangedShapes, &shape); }
    void Unqueue(BodyProxy& body) { std::erase(m_ChangedBodies, &body); }

private:
    void WritePoses();

    Asset<PhysicsSettings> m_Settings;
    ContactReports m_Reports;
    Broadphase m_Broadphase{*m_Settings, m_Reports};
    Solver m_Solver;
    std::vector<ShapeProxy*> m_ChangedShapes;
    std::vector<BodyProxy*> m_ChangedBodies;
    std::vector<BodyProxy*> m_Awake;
    std::uint64_t m_LastId = 0;
};

}  // namespace ember
