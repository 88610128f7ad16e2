#pragma once

#include "platform/scene/Component.h"

#include <span>
#include <unordered_map>

namespace ember {

/// Owns the objects, and takes their components from OnCreate to OnRemove.
class Lifecycle {
public:
    /// What a root belongs to, when it is not one of the numbered scenes.
    static constexpr int kDormant = -1;  ///< A template, or a tree that is still being built.
    static constexpr int kKept = 0;

    int activeScene = 1;

    /// Runs no hook. With no parent it is a dormant root.
    SceneObject& NewObject(std::string name, Transform* parent);
    /// Brings dormant roots into a scene, all as one tree.
    void Wake(std::span<SceneObject* const> roots, int scene);
    /// Moves an object in the tree and runs no hook. With no parent it is a root of `scene`.
    void Link(SceneObject& object, Transform* parent, int scene);
    /// Runs the hooks that a change of the object's activity or place calls for.
    void RefreshActivity(SceneObject& object);
    void OnAttached(Component& component);
    /// Activates or deactivates a created component to suit its switch and its object.
    void Sync(Component& component);

    void Destroy(SceneMember& member);
    void DestroyScene(int scene);
    /// Runs the last hooks of all that was destroyed, and frees it.
    void RemoveDestroyed();
    void RemoveAll();

    void RunStarts();
    void RunPhysicsStep() { Run(m_PhysicsStep, &Component::OnPhysicsStep, &Component::m_UsesPhysicsStep); }
    void RunFrame() { Run(m_Frame, &Component::OnFrame, &Component::m_UsesFrame); }
    void RunLateFrame() { Run(m_LateFrame, &Component::OnLateFrame, &Component::m_UsesLateFrame); }

    static int SceneOf(const SceneObject& object);
    const std::vector<SceneObject*>& roots() const { return m_Roots; }

private:
    struct Entry {
        Ref<Component> component;
        std::uint32_t activation;

        Component* current() const;
    };
    using Components = std::vector<Component*>;

    static void SpreadActivity(SceneObject& object, bool parentActive, Components& changed);
    void RunActivityHooks(const Components& changed);
    static void Create(Component& component);
    void Enlist(Component& component);
    void Run(std::vector<Entry>& list, void (Component::*hook)(), bool Component::*used);

    static void MarkTree(SceneObject& object);
    void Remove(Component& component);
    void RemoveTree(SceneObject& object);
    void Free(SceneObject& object);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_Objects;
    std::vector<SceneObject*> m_Roots;  ///< Those that are not dormant.
    std::vector<Ref<SceneObject>> m_DestroyedObjects;
    std::vector<Ref<Component>> m_DestroyedComponents;
    std::vector<Entry> m_Starting;
    std::vector<Entry> m_PhysicsStep;
    std::vector<Entry> m_Frame;
    std::vector<Entry> m_LateFrame;
};

}  // namespace ember
