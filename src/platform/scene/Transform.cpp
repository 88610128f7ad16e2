/*
 * Keeps local poses as the source of truth and works out world matrices and rotations only when
 * they are read. A changed pose marks the transform and all below it stale, and Refresh rebuilds
 * the cached values from the parent downwards. World setters convert to the parent's space and
 * then go through the local setters, so each change passes the same marking. Reparenting reads the
 * world pose first, relinks, and then solves for local values that restore it.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kTinyScale = 1e-9f;

/// value / scale, or the fallback along an axis that is scaled to nothing.
Vec3 Unscale(const Vec3& value, const Vec3& scale, Vec3 fallback) {
    // With value (4, 6, 8), scale (2, 0, 4) and fallback (1, 1, 1) the result is (2, 1, 2).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > kTinyScale)
            fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

Vec3 ToLocal(const Transform& space, const Vec3& world, const Vec3& fallback) {
    const Vec3 offset = world - space.position();
    const glm::mat3 axes(space.matrix());
    // A full inverse also handles the skew that rotated children get under uneven scale. A
    // flattened space has no inverse, so there each axis is solved alone and a flat one takes the
    // fallback.
    if (std::abs(glm::determinant(axes)) > kTinyScale * kTinyScale)
        return glm::inverse(axes) * offset;
    return Unscale(Inverse(space.rotation()) * offset, space.worldScale(), fallback);
}

}  // namespace

void Transform::setLocalPosition(const Vec3& position) {
    SetLocalPose(position, m_LocalRotation, m_LocalScale);
}

void Transform::setLocalRotation(const Quat& rotation) {
    if (rotation != m_LocalRotation)
        SetLocalPose(m_LocalPosition, glm::normalize(rotation), m_LocalScale);
}

void Transform::setLocalScale(const Vec3& scale) {
    SetLocalPose(m_LocalPosition, m_LocalRotation, scale);
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // An unchanged pose returns early, which spares the walk over the whole subtree.
    if (position == m_LocalPosition && rotation == m_LocalRotation && scale == m_LocalScale)
        return;
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    m_LocalScale = scale;
    MarkMoved();
}

Quat Transform::rotation() const {
    if (m_Stale)
        Refresh();
    return m_Rotation;
}

Vec3 Transform::worldScale() const {
    // matrix() has to be read first: the lines below use m_Rotation directly and need it to be up
    // to date.
    const Mat4& axes = matrix();
    // Measures each matrix column along its rotated axis instead of taking its length, so the sign
    // survives: a root scaled by -2 along x gives -2, not 2.
    return {Dot(Vec3(axes[0]), m_Rotation * kRight), Dot(Vec3(axes[1]), m_Rotation * kUp),
            Dot(Vec3(axes[2]), m_Rotation * kForward)};
}

void Transform::setPosition(const Vec3& position) {
    // Where the parent is flat along an axis, the current local coordinate stays, as no value
    // there could reach the wanted point.
    setLocalPosition(m_Parent ? ToLocal(*m_Parent, position, m_LocalPosition) : position);
}

void Transform::setRotation(const Quat& rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(m_Parent ? Inverse(m_Parent->rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return ToLocal(*this, world, {});
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> live;
    live.reserve(m_Children.size());
    for (Transform* child : m_Children) {
        if (!child->destroyed())
            live.emplace_back(child);
    }
    return live;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : m_Children) {
        // For "Arm/Hand" this looks for "Arm" and searches the rest below it. Only the first live
        // child of that name is entered; a later sibling with the same name is not tried.
        if (!child->destroyed() && child->object().name() == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child) : child->Find(path.substr(slash + 1));
    }
    return {};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* const newParent = parent.reachable() ? &*parent : nullptr;
    if (destroyed() || newParent == m_Parent)
        return;
    // A loop in the tree would make the recursive walks over parents and children endless.
    if (newParent && newParent->IsChildOf(*this))
        throw std::logic_error(object().path() + " cannot be put under itself");

    // Read before Link, because the world pose depends on the parent that is about to change.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    Lifecycle& lifecycle = World::Use<Lifecycle>();
    lifecycle.Link(object(), newParent, Lifecycle::SceneOf(object()));
    if (keep == Keep::World) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 ownScale = m_LocalScale;
        // With a local scale of 1, worldScale gives what the new parent contributes. If the old
        // world scale was 6 and the parent contributes 2, the local scale becomes 3. The rotation
        // must be set by now, as it decides how an uneven parent scale falls on these axes.
        setLocalScale(Vec3{1});
        setLocalScale(Unscale(oldScale, worldScale(), ownScale));
    }
    MarkReparented();
    lifecycle.RefreshActivity(object());
}

void Transform::setSiblingIndex(int index) {
    if (!m_Parent)
        return;
    std::vector<Transform*>& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The index is clamped to the list without this transform: among three siblings, index 5
    // becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    MarkReparented();
}

void Transform::Refresh() const {
    m_Matrix = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_Rotation = m_LocalRotation;
    if (m_Parent) {
        // The parent's matrix() brings the parent up to date, so its m_Rotation can be read
        // directly on the next line.
        m_Matrix = m_Parent->matrix() * m_Matrix;
        m_Rotation = m_Parent->m_Rotation * m_Rotation;
    }
    m_Stale = false;
}

void Transform::MarkMoved() {
    // A stale transform has already told its watchers and marked its children, so repeated moves
    // cost nothing until the next read. This holds because refreshing a child refreshes its
    // parents too.
    if (std::exchange(m_Stale, true))
        return;
    for (TransformWatcher* watcher : m_Watchers)
        watcher->OnMoved();
    for (Transform* child : m_Children)
        child->MarkMoved();
}

void Transform::MarkReparented() {
    // Unlike MarkMoved this has no early exit, so every watcher in the subtree hears of each
    // change of parent or sibling order.
    for (TransformWatcher* watcher : m_Watchers)
        watcher->OnReparented();
    for (Transform* child : m_Children)
        child->MarkReparented();
}

}  // namespace ember
