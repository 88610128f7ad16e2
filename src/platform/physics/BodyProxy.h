#pragma once

#include "platform/physics/BulletMath.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace ember {

class PhysicsWorld;
class ShapeProxy;

/// What physics keeps of a running rigid body. A kinematic one only owns its shapes: they follow their transforms.
class BodyProxy final : private TransformWatcher {
public:
    explicit BodyProxy(RigidBody& body);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    /// Null for a body that is not running.
    static BodyProxy* Of(const Ref<RigidBody>& body) { return body ? body->m_Proxy.get() : nullptr; }
    static BodyProxy* Nearest(const Transform& from);

    RigidBody& owner() const { return m_Owner; }
    btRigidBody& solverBody() { return m_SolverBody; }
    bool dynamic() const { return !m_Owner.m_IsKinematic; }
    /// It is dynamic, and the solver has its pose.
    bool simulated() const { return m_Usable; }
    bool driven() const { return m_Owner.m_Driven; }
    const std::vector<ShapeProxy*>& shapes() const { return m_Shapes; }
    const std::vector<Ref<RagdollJoint>>& joints() const { return m_Owner.m_Joints; }
    /// The body at the other end of one of its joints; null while the joint or that body is not running.
    BodyProxy* Across(const Ref<RagdollJoint>& joint) const;
    bool IsJoinedTo(const BodyProxy& other) const;
    /// How many objects lie above it.
    int depth() const { return m_Depth; }

    void AddShape(ShapeProxy& shape);
    void RemoveShape(ShapeProxy& shape);
    void MassChanged();
    void ModeChanged();
    /// Takes in a new mass, and a pose that the game has written.
    void Sync();

    bool awake() const { return m_Awake; }
    /// Has it simulated, if it can be.
    void Wake();
    /// The same, and its time at rest starts anew.
    void Disturb();
    void Sleep();

    /// The parts of a step, in order.
    void ApplyForces(const Vec3& gravity, float step);
    void Integrate(float step);
    void WritePose();
    /// Whether it has been still for long enough to sleep.
    bool Settle(float step);

    // The solver's notes on the current step.
    bool supported = false;
    BodyProxy* island = this;
    bool islandRests = false;

private:
    void OnMoved() override;
    void OnReparented() override;

    void Queue();
    void FitMass();

    RigidBody& m_Owner;
    PhysicsWorld& m_World;
    btRigidBody m_SolverBody{0, nullptr, nullptr};  ///< It lies at the centre of mass.
    std::vector<ShapeProxy*> m_Shapes;
    Vec3 m_CenterOfMass;
    Vec3 m_Position;  ///< The transform's pose as physics last saw it.
    Quat m_Rotation;
    int m_Depth = 0;
    float m_RestTime = 0;
    bool m_Usable = false;
    bool m_MassStale = true;
    bool m_Queued = false;
    bool m_Awake = false;
};

}  // namespace ember
