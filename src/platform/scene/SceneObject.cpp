/*
 * Creates objects, switches them on and off, and passes physics contacts to their components.
 * Activity and tree links are left to Lifecycle, while layer changes are announced to the
 * transform's watchers. Both contact senders choose a hook by phase and share SendToRunning, which
 * calls it on each running component inside its own Guard.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

template <class Send>
void SendToRunning(SceneObject& object, Send send) {
    // A component that a hook adds does not hear the event that added it.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
        // Indexes the list afresh and holds the component, not its unique_ptr, because a hook that
        // adds a component may reallocate the list.
        Component& component = *object.components()[i];
        if (component.running())
            Guard([&] { send(component); }, &component);
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {
    m_Object = this;
}

SceneObject::~SceneObject() {
    // One at a time, so that a destructor that looks at the list finds it whole.
    while (!m_Components.empty()) {
        // The component leaves the list before `last` destroys it at the end of the pass, so the
        // rest are still intact at that moment. Components go in reverse order of attachment.
        const std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    Lifecycle& lifecycle = World::Use<Lifecycle>();
    SceneObject& object = lifecycle.NewObject(std::move(name), nullptr);
    lifecycle.Link(object, parent.reachable() ? &*parent : nullptr, lifecycle.activeScene);
    // Runs after Link, because activity depends on the parents above the object.
    lifecycle.RefreshActivity(object);
    return object;
}

std::string SceneObject::path() const {
    return m_Transform.m_Parent ? m_Transform.m_Parent->object().path() + "/" + m_Name : m_Name;
}

void SceneObject::setLayer(int layer) {
    // exchange returns the old layer, so watchers hear of real changes only.
    if (std::exchange(m_Layer, layer) == layer)
        return;
    for (TransformWatcher* watcher : m_Transform.m_Watchers)
        watcher->OnLayerChanged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active)
        World::Use<Lifecycle>().RefreshActivity(*this);
}

void SceneObject::KeepAcrossLoads() {
    // The move to the root comes first: m_Scene counts on a root only, and relinking deals with
    // the scene id, so kKept has to be written afterwards.
    m_Transform.SetParent(nullptr);
    if (m_Scene != Lifecycle::kDormant)
        m_Scene = Lifecycle::kKept;
}

void SceneObject::SendTouch(ContactPhase phase, Collider& other) {
    const auto hook = phase == ContactPhase::Begin  ? &Component::OnTouchBegin
                      : phase == ContactPhase::Stay ? &Component::OnTouchStay
                                                    : &Component::OnTouchEnd;
    // The hook is a pointer to a virtual member, so the call reaches the component's own override.
    SendToRunning(*this, [&](Component& component) { (component.*hook)(other); });
}

bool SceneObject::HearsTouchStay() const {
    return std::ranges::any_of(m_Components, [](const auto& component) { return component->m_UsesTouchStay; });
}

void SceneObject::SendHit(ContactPhase phase, const Hit& hit) {
    const auto hook = phase == ContactPhase::Begin  ? &Component::OnHitBegin
                      : phase == ContactPhase::Stay ? &Component::OnHitStay
                                                    : &Component::OnHitEnd;
    SendToRunning(*this, [&](Component& component) { (component.*hook)(hit); });
}

void SetActive(Ref<SceneMember> member, bool active) {
    if (member)
        member->object().SetActive(active);
}

void DestroyObject(Ref<SceneMember> member) {
    // Passes the object instead of the member, since destroying a component would leave its object
    // standing.
    if (member)
        Destroy(member->object());
}

}  // namespace ember
