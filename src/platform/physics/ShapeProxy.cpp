/*
 * Keeps a collider's world volume, its nearest body and its broadphase entry in step with the
 * scene. Changes gather as bits in m_Changes, and the first one queues the proxy with the world.
 * Sync then takes them in together: first the body, then the size, which depends on that body's
 * mode, then the pose, and last the broadphase.
 */
#include "platform/physics/ShapeProxy.h"

#include "platform/physics/BodyProxy.h"
#include "platform/physics/PhysicsWorld.h"

namespace ember {

ShapeProxy::ShapeProxy(Collider& collider)
    : m_Collider(collider), m_World(World::Use<PhysicsWorld>()), m_Id(m_World.NewId()) {
    m_Collider.transform().AddWatcher(*this);
    Note(Refiltered);
}

ShapeProxy::~ShapeProxy() {
    m_Collider.transform().RemoveWatcher(*this);
    // Note queues the proxy as the first bit is set, so any bit means that it is still in the
    // queue.
    if (m_Changes)
        m_World.Unqueue(*this);
    m_World.broadphase().Remove(*this, Broadphase::Parting::Silent);
    JoinBody(nullptr);
}

void ShapeProxy::Note(Change change) {
    if (!m_Changes)
        m_World.Queue(*this);
    m_Changes |= change;
}

void ShapeProxy::LoseBody() {
    // Unlike JoinBody, this does not call RemoveShape on the body that is going. The note makes
    // the next Sync look for another one.
    m_Body = nullptr;
    Note(Refiltered);
}

BodyProxy* ShapeProxy::dynamicBody() const {
    return m_Body && m_Body->dynamic() ? m_Body : nullptr;
}

void ShapeProxy::Sync() {
    // The bits are cleared first, so a change noted from here on queues the proxy again.
    const int changes = std::exchange(m_Changes, 0);
    const bool refiltered = changes & Refiltered;
    Broadphase& broadphase = m_World.broadphase();
    if (refiltered)
        JoinBody(BodyProxy::Nearest(m_Collider.transform()));

    // The transform is left unread here, so it reports no further moves.
    if (m_Collider.isTrigger() && m_World.settings().withoutTriggers.Contains(m_Collider.object().layer())) {
        broadphase.Remove(*this, Broadphase::Parting::Reported);
        return;
    }

    // Refiltered forces a rebuild because a triangle mesh becomes a hull when its body turns
    // dynamic.
    const bool resized = Resize(changes & (Reshaped | Refiltered));
    // Place comes first in the condition so that it runs even after a resize, which leaves the old
    // box out of date.
    const bool moved = Place() || resized;
    if (resized && m_Body)
        m_Body->MassChanged();
    if (!m_Placed || m_Volume.kind() == Volume::Kind::None)
        broadphase.Remove(*this, Broadphase::Parting::Reported);
    else if (moved || !present() || changes & Listened)
        broadphase.Update(*this, refiltered);
}

void ShapeProxy::JoinBody(BodyProxy* body) {
    if (body == m_Body)
        return;
    if (m_Body)
        m_Body->RemoveShape(*this);
    m_Body = body;
    if (m_Body)
        m_Body->AddShape(*this);
}

bool ShapeProxy::Resize(bool force) {
    // A world scale wavers in its last bits as the object turns.
    const Vec3 scale = m_Collider.transform().worldScale();
    // A scale of 2 may drift by 0.0002. The comparison is with the scale last built, so slow
    // changes still add up to a rebuild.
    if (!force && glm::all(glm::lessThanEqual(glm::abs(scale - m_Scale), glm::abs(m_Scale) * 1e-4f)))
        return false;

    ColliderShape shape = m_Collider.shape();
    if (shape.kind == Volume::Kind::Triangles && dynamicBody())
        shape.kind = Volume::Kind::Hull;
    m_Volume.Build(shape, scale);
    m_Center = shape.center;
    m_Scale = scale;
    // This makes Place work out the box again even if the pose is the same.
    m_Placed = false;
    return true;
}

bool ShapeProxy::Place() {
    const Transform& transform = m_Collider.transform();
    const Vec3 position = transform.TransformPoint(m_Center);
    const Quat rotation = transform.rotation();
    const bool wasPlaced = std::exchange(m_Placed, IsUsable(position, rotation));
    if (!m_Placed)
        return false;
    const btTransform pose = ToBullet(position, rotation);
    if (wasPlaced && pose == m_Volume.pose())
        return false;
    m_Volume.Place(pose);
    return true;
}

}  // namespace ember
