#pragma once

#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <string>

namespace ember {

class Collider;
class Node;
struct Hit;

enum class ContactPhase { Begin, Stay, End };

/// A named node of the scene tree that carries components. The world owns it; all else holds a Ref.
class SceneObject final : public SceneMember {
public:
    /// A new, empty and active object at its parent's origin; with no parent, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    ~SceneObject() override;

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, as in "Level/Player/Nail".
    std::string path() const;
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    int layer() const { return m_Layer; }
    /// Of this object alone.
    void setLayer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    /// This object and all above it are active. Never true in a template.
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    /// Makes this a root that no scene load removes.
    void KeepAcrossLoads();

    /// The live list, destroyed components included.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    /// Physics reports through these to every running component of the object.
    void SendTouch(ContactPhase phase, Collider& other);
    void SendHit(ContactPhase phase, const Hit& hit);
    /// False once none of its components is known to override OnTouchStay.
    bool HearsTouchStay() const;

private:
    friend class Lifecycle;
    friend class SceneMember;
    friend class Transform;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);

    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
    const Node* m_Source = nullptr;  ///< Where content made it, for error messages.
    int m_Layer = 0;
    int m_Scene = 0;            ///< Counts on a root only.
    bool m_NamesLayer = false;  ///< Content gave it a layer of its own.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

inline Transform& SceneMember::transform() const {
    return m_Object->m_Transform;
}

/// Shows or hides the object of something that may be unset.
void SetActive(Ref<SceneMember> member, bool active);
/// Destroys the whole object of something that may be unset.
void DestroyObject(Ref<SceneMember> member);

/// Where a copy is put before its hooks run. What is not given stays as the source has it, as a local pose.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In world space.
    std::optional<Quat> rotation;  ///< In world space.
};

/// Copies a template or a live object, with all below it and with the fields that its components declare. The
/// copy's OnCreate and OnActivate hooks run inside the call. Returns what stands in the copy for `source`.
Ref<SceneMember> InstantiateMember(const SceneMember& source, const Placement& placement);

template <class T>
Ref<T> Instantiate(Ref<T> source, const Placement& placement = {}) {
    return InstantiateMember(*source, placement).template As<T>();
}

template <class T>
Ref<T> Instantiate(Ref<T> source, Transform& parent) {
    return Instantiate(source, Placement{parent});
}

}  // namespace ember
