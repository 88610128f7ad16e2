#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Pair.h"
#include "platform/physics/Volume.h"

namespace ember {

class BodyProxy;
class PhysicsWorld;

/// What physics keeps of a running collider. Changes are noted, and taken in by the next Sync.
class ShapeProxy final : private TransformWatcher {
public:
    enum Change { Moved = 1, Reshaped = 2, Refiltered = 4, Listened = 8 };

    explicit ShapeProxy(Collider& collider);
    ~ShapeProxy();
    ShapeProxy(const ShapeProxy&) = delete;
    ShapeProxy& operator=(const ShapeProxy&) = delete;

    /// Refiltered stands for all that decides what it meets: its body, that body's mode, its layer, being a trigger.
    void Note(Change change);
    void Sync();
    /// Its body is going.
    void LoseBody();

    Collider& collider() const { return m_Collider; }
    const Volume& volume() const { return m_Volume; }
    BodyProxy* body() const { return m_Body; }
    /// Its body, unless that is kinematic.
    BodyProxy* dynamicBody() const;
    /// Counts up in the order of activation.
    std::uint64_t id() const { return m_Id; }
    /// False while it takes no part in physics.
    bool present() const { return leaf != nullptr; }

    // The broadphase keeps these.
    btDbvtNode* leaf = nullptr;
    std::vector<PairPtr> pairs;

private:
    void OnMoved() override { Note(Moved); }
    void OnReparented() override { Note(Refiltered); }
    void OnLayerChanged() override { Note(Refiltered); }
    void OnComponentAdded() override { Note(Listened); }

    void JoinBody(BodyProxy* body);
    /// These two answer whether anything changed.
    bool Resize(bool force);
    bool Place();

    Collider& m_Collider;
    PhysicsWorld& m_World;
    std::uint64_t m_Id;
    BodyProxy* m_Body = nullptr;
    int m_Changes = 0;
    Volume m_Volume;
    Vec3 m_Center;
    Vec3 m_Scale;
    bool m_Placed = false;
};

}  // namespace ember
