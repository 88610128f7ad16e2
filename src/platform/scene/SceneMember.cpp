/*
 * Finds components around an object, attaches new ones and destroys members. FindFirst and FindAll
 * share Walk, which picks the objects to look at by Reach and hands their components to a callback
 * that decides when to stop. Destruction goes to Lifecycle at once, or through the Scheduler when
 * there is a delay.
 */
#include "platform/scene/SceneMember.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

// Each walk stops, and answers true, as soon as `visit` does.

template <class Visit>
bool WalkObject(const SceneObject& object, Visit& visit) {
    return std::ranges::any_of(object.components(),
                               [&](const auto& component) { return !component->destroyed() && visit(*component); });
}

template <class Visit>
bool WalkTree(const SceneObject& object, bool all, Visit& visit) {
    // The object comes before its children. The `all` test applies to children only, so the
    // starting object is searched even when it is inactive.
    return WalkObject(object, visit) || std::ranges::any_of(object.transform().childList(), [&](Transform* child) {
               return (all || child->object().activeSelf()) && WalkTree(child->object(), all, visit);
           });
}

template <class Reach, class Visit>
void Walk(const SceneObject& object, Reach reach, Visit visit) {
    if (reach == Reach::Self) {
        WalkObject(object, visit);
    } else if (reach == Reach::Parent) {
        if (const Ref<Transform> parent = object.transform().parent())
            WalkObject(parent->object(), visit);
    } else if (reach == Reach::Ancestors) {
        for (Ref<Transform> at = object.transform(); at.reachable() && !WalkObject(at->object(), visit);)
            at = at->parent();
    } else {
        WalkTree(object, reach == Reach::WholeTree, visit);
    }
}

}  // namespace

Component* SceneMember::FindFirst(Match match, Reach reach) const {
    Component* found = nullptr;
    Walk(object(), reach, [&](Component& component) {
        // Written on every visit, but a match ends the walk at once, so no later component can
        // overwrite it.
        found = match(&component) ? &component : nullptr;
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> SceneMember::FindAll(Match match, Reach reach) const {
    std::vector<Component*> found;
    Walk(object(), reach, [&](Component& component) {
        if (match(&component))
            found.push_back(&component);
        // Never stops the walk, so every match is collected in walk order.
        return false;
    });
    return found;
}

void SceneMember::Attach(std::unique_ptr<Component> component) const {
    // The reference is taken before the move below empties `component`; the object itself stays
    // where it is on the heap.
    Component& attached = *component;
    attached.m_Object = m_Object;
    m_Object->m_Components.push_back(std::move(component));
    for (TransformWatcher* watcher : transform().m_Watchers)
        watcher->OnComponentAdded();
    // Comes last, when the component already has its object and its place in the list, so hooks
    // run from here can look it up.
    World::Use<Lifecycle>().OnAttached(attached);
}

void Destroy(Ref<SceneMember> target, float delay) {
    if (!target)
        return;
    // The delayed call comes back through here with the default delay of 0 and then destroys the
    // target.
    if (delay <= 0) {
        World::Use<Lifecycle>().Destroy(*target);
        return;
    }
    // Owned by the transform, so that a component's CancelCalls does not call the destruction off.
    World::Use<Scheduler>().CallAfter(target->transform(), delay, [target] { Destroy(target); });
}

}  // namespace ember
