/*
 * Keeps the scene objects in memory and drives their components' hooks. A tree is built dormant;
 * Wake links it into a scene, spreads activity down it and runs the hooks. A component that starts
 * running waits in m_Starting for its OnStart, then joins the lists for physics steps and frames.
 * Destroy only marks and queues, while RemoveDestroyed runs the last hooks and then frees the
 * memory.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace ember {

// Deactivation leaves list entries behind. Since each activation raises the number, a component
// switched off and on again goes from 3 to 4, and its entry stamped 3 no longer counts, so no hook
// runs twice.
Component* Lifecycle::Entry::current() const {
    Component* live = component.get();
    return live && live->m_Running && live->m_Activations == activation ? live : nullptr;
}

SceneObject& Lifecycle::NewObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    m_Objects.emplace(&object, std::move(owned));
    object.m_Scene = kDormant;
    if (parent)
        Link(object, parent, kDormant);
    return object;
}

// All roots are linked and marked active before the first hook runs, so a hook in one root finds
// the others in place.
void Lifecycle::Wake(std::span<SceneObject* const> roots, int scene) {
    Components changed;
    for (SceneObject* root : roots) {
        Link(*root, nullptr, scene);
        SpreadActivity(*root, true, changed);
    }
    RunActivityHooks(changed);
}

void Lifecycle::Link(SceneObject& object, Transform* parent, int scene) {
    Transform& transform = object.m_Transform;
    // An object sits in its parent's child list or, as a root that is not dormant, in m_Roots. A
    // dormant root is in neither.
    if (transform.m_Parent)
        std::erase(transform.m_Parent->m_Children, &transform);
    else if (object.m_Scene != kDormant)
        std::erase(m_Roots, &object);

    transform.m_Parent = parent;
    object.m_Scene = scene;
    if (parent)
        parent->m_Children.push_back(&transform);
    else if (scene != kDormant)
        m_Roots.push_back(&object);
    transform.MarkMoved();

    // The parent's tree was marked before this object joined it, so the object has to be marked
    // here.
    if (parent && parent->destroyed())
        Destroy(object);
}

// Only the root's number counts, because Link does not update the descendants of what it moves.
int Lifecycle::SceneOf(const SceneObject& object) {
    const Transform* root = &object.m_Transform;
    while (root->m_Parent)
        root = root->m_Parent;
    return root->object().m_Scene;
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    const Transform* parent = object.m_Transform.m_Parent;
    Components changed;
    SpreadActivity(object, parent ? parent->object().m_ActiveInHierarchy : object.m_Scene != kDormant, changed);
    RunActivityHooks(changed);
}

void Lifecycle::SpreadActivity(SceneObject& object, bool parentActive, Components& changed) {
    const bool active = parentActive && object.m_ActiveSelf;
    // With no change here, nothing below changes either, so the whole branch is skipped.
    if (active == object.m_ActiveInHierarchy)
        return;
    object.m_ActiveInHierarchy = active;
    // Children go first, which puts their components ahead of the parent's in the order of the
    // hooks.
    for (Transform* child : object.m_Transform.m_Children)
        SpreadActivity(child->object(), active, changed);
    for (const auto& component : object.m_Components) {
        if (!active)
            World::Use<Scheduler>().StopAll(*component);
        changed.push_back(component.get());
    }
}

void Lifecycle::RunActivityHooks(const Components& changed) {
    // What was switched off is created already, so this pass only reaches what was active when the change began.
    for (Component* component : changed)
        Create(*component);
    for (Component* component : changed)
        Sync(*component);
}

// On an inactive object the component just waits: the activation that comes later creates it along
// with the rest.
void Lifecycle::OnAttached(Component& component) {
    if (component.object().destroyed()) {
        component.MarkDestroyed();
    } else if (component.object().m_ActiveInHierarchy) {
        Create(component);
        Sync(component);
    }
}

void Lifecycle::Create(Component& component) {
    // The flag is set before the hook runs, so a nested call cannot create the component twice,
    // and a hook that throws is not tried again.
    if (!component.destroyed() && !std::exchange(component.m_Created, true))
        Guard([&] { component.OnCreate(); }, &component);
}

void Lifecycle::Sync(Component& component) {
    const bool run = component.m_Created && component.m_Enabled && component.object().m_ActiveInHierarchy;
    if (run == component.m_Running || component.destroyed())
        return;
    // Set ahead of the hooks, so that a hook which switches its own component off gets a proper
    // nested Sync.
    component.m_Running = run;
    if (!run) {
        Guard([&] { component.OnDeactivate(); }, &component);
        return;
    }
    ++component.m_Activations;
    // A component that has had its OnStart goes straight back on the lists; a new one gets there
    // through RunStarts.
    if (component.m_Started)
        Enlist(component);
    else
        m_Starting.push_back({component, component.m_Activations});
    Guard([&] { component.OnActivate(); }, &component);
}

void Lifecycle::Enlist(Component& component) {
    const Entry entry{component, component.m_Activations};
    if (component.m_UsesPhysicsStep)
        m_PhysicsStep.push_back(entry);
    if (component.m_UsesFrame)
        m_Frame.push_back(entry);
    if (component.m_UsesLateFrame)
        m_LateFrame.push_back(entry);
}

void Lifecycle::RunStarts() {
    for (std::size_t i = 0; i < m_Starting.size(); ++i) {  // A hook may add to the list.
        if (Component* component = m_Starting[i].current()) {
            component->m_Started = true;
            Enlist(*component);
            Guard([&] { component->OnStart(); }, component);
        }
    }
    m_Starting.clear();
}

// Entries that hooks add during the pass lie beyond `count` and wait for the next one. Those still
// wanted are moved to the front: of 4 entries with one stale, 3 are kept and only position 3 is
// erased, so later additions close up behind them. Indices are used because an addition may
// reallocate the list.
void Lifecycle::Run(std::vector<Entry>& list, void (Component::*hook)(), bool Component::*used) {
    RunStarts();
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i].current();
        if (!component)
            continue;
        Guard([&] { (component->*hook)(); }, component);
        if (component->*used)
            list[kept++] = list[i];
    }
    list.erase(list.begin() + std::ptrdiff_t(kept), list.begin() + std::ptrdiff_t(count));
}

void Lifecycle::Destroy(SceneMember& member) {
    if (member.destroyed())
        return;
    if (auto* component = dynamic_cast<Component*>(&member)) {
        m_DestroyedComponents.emplace_back(component);
        component->MarkDestroyed();
    } else {
        // Any member that is not a component takes its whole object along, with all that is below
        // it.
        m_DestroyedObjects.emplace_back(member.object());
        MarkTree(member.object());
    }
}

// Destroy leaves m_Roots as it is, which makes it fit to call inside this loop.
void Lifecycle::DestroyScene(int scene) {
    for (SceneObject* root : m_Roots) {
        if (root->m_Scene == scene)
            Destroy(*root);
    }
}

void Lifecycle::MarkTree(SceneObject& object) {
    object.MarkDestroyed();
    object.m_Transform.MarkDestroyed();
    for (const auto& component : object.m_Components)
        component->MarkDestroyed();
    for (Transform* child : object.m_Transform.m_Children)
        MarkTree(child->object());
}

void Lifecycle::RemoveDestroyed() {
    // Every hook runs before any memory goes, so each can still reach what dies with it. Hooks may destroy more.
    std::size_t components = 0;
    std::size_t objects = 0;
    while (components < m_DestroyedComponents.size() || objects < m_DestroyedObjects.size()) {
        if (components < m_DestroyedComponents.size())
            Remove(*m_DestroyedComponents[components++]);
        else
            RemoveTree(*m_DestroyedObjects[objects++]);
    }
    World::Use<Scheduler>().Sweep();

    // Components go before objects, since freeing an object also frees its components and would
    // leave these refs stale.
    for (const Ref<Component>& ref : std::exchange(m_DestroyedComponents, {})) {
        auto& list = ref->object().m_Components;
        const auto found = std::ranges::find(list, &*ref, &std::unique_ptr<Component>::get);
        // Holds the component until it is off the list, so its destructor runs after the erase.
        const std::unique_ptr<Component> freed = std::move(*found);
        list.erase(found);
    }
    for (const Ref<SceneObject>& ref : std::exchange(m_DestroyedObjects, {})) {
        // An object linked under a destroyed parent is queued after that parent and may have been
        // freed with it.
        if (ref.reachable()) {
            Link(*ref, nullptr, kDormant);
            Free(*ref);
        }
    }
}

// Last hooks may create new roots, hence the loop. Dormant trees are not in m_Roots and are found
// through m_Objects afterwards.
void Lifecycle::RemoveAll() {
    while (!m_Roots.empty()) {
        for (SceneObject* root : m_Roots)
            Destroy(*root);
        RemoveDestroyed();
    }
    for (const auto& [key, object] : m_Objects) {
        if (!object->m_Transform.m_Parent)
            Destroy(*object);
    }
    RemoveDestroyed();
}

void Lifecycle::Remove(Component& component) {
    // A component can come up twice, by itself and through its object, but gets its last hooks
    // once.
    if (!component.m_Created || std::exchange(component.m_Removed, true))
        return;
    if (std::exchange(component.m_Running, false))
        Guard([&] { component.OnDeactivate(); }, &component);
    Guard([&] { component.OnRemove(); }, &component);
}

void Lifecycle::RemoveTree(SceneObject& object) {
    // By index, for the hooks may add to either list.
    const auto& children = object.m_Transform.m_Children;
    for (std::size_t i = 0; i < children.size(); ++i)
        RemoveTree(children[i]->object());
    for (std::size_t i = 0; i < object.m_Components.size(); ++i)
        Remove(*object.m_Components[i]);
}

void Lifecycle::Free(SceneObject& object) {
    // The list is moved out first, because each child's memory goes while the loop runs.
    for (Transform* child : std::exchange(object.m_Transform.m_Children, {}))
        Free(child->object());
    m_Objects.erase(&object);
}

}  // namespace ember
