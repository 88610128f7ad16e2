#pragma once

#include "platform/math/Math.h"
#include "platform/scene/SceneMember.h"

#include <string_view>

namespace ember {

/// Which pose stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// For facilities that mirror a transform, so that what stands still costs them nothing.
/// The calls come in the middle of a change: note it down, and act later.
class TransformWatcher {
public:
    /// The world pose has changed. It comes once, and again only after that pose has been read.
    virtual void OnMoved() {}
    /// This object or one above it has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}
    virtual void OnComponentAdded() {}

protected:
    ~TransformWatcher() = default;
};

/// An object's pose and its place in the tree. Every object has one.
class Transform final : public SceneMember {
public:
    const Vec3& localPosition() const { return m_LocalPosition; }
    const Quat& localRotation() const { return m_LocalRotation; }
    const Vec3& localScale() const { return m_LocalScale; }
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Quat& rotation);
    void setLocalScale(const Vec3& scale);
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vec3 worldScale() const;
    /// Along an axis that a parent scales to zero, the local position stays as it is.
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setEulerAngles(const Vec3& degrees) { setRotation(FromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    /// From local to world space.
    const Mat4& matrix() const {
        if (m_Stale)
            Refresh();
        return m_Matrix;
    }
    Vec3 TransformPoint(const Vec3& local) const { return matrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// By an offset in world space.
    void Translate(const Vec3& offset) { setPosition(position() + offset); }
    /// In the object's own space. An axis with no direction turns nothing.
    void Rotate(const Vec3& axis, float degrees) { setLocalRotation(m_LocalRotation * AngleAxis(degrees, axis)); }
    void Rotate(const Vec3& eulerDegrees) { setLocalRotation(m_LocalRotation * FromEuler(eulerDegrees)); }

    Ref<Transform> parent() const { return m_Parent; }
    /// A snapshot, without the destroyed: the tree may change while it is walked.
    std::vector<Ref<Transform>> children() const;
    /// The live list, destroyed children included, for walks that change nothing.
    const std::vector<Transform*>& childList() const { return m_Children; }
    /// The object at a path of names such as "Arm/Hand", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// True for this transform too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Makes this the last child; an empty parent makes it a root. Under a destroyed parent it is destroyed too.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// Clamped: 0 is the first, and kLastSibling the last.
    void setSiblingIndex(int index);
    static constexpr int kLastSibling = 1 << 30;

    /// A watcher must be removed before it goes.
    void AddWatcher(TransformWatcher& watcher) { m_Watchers.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher) { std::erase(m_Watchers, &watcher); }

private:
    friend class Lifecycle;
    friend class SceneMember;
    friend class SceneObject;

    explicit Transform(SceneObject& owner) { m_Object = &owner; }

    void Refresh() const;
    void MarkMoved();
    void MarkReparented();

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_Matrix{1};
    mutable Quat m_Rotation;
    mutable bool m_Stale = true;  ///< When set, it is set on everything below too.
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    std::vector<TransformWatcher*> m_Watchers;
};

}  // namespace ember
