/*
 * Keeps a ShapeProxy while the collider is active and leaves notes on it about what has changed.
 * While there is no proxy, a setter changes just the field.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Fields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeProxy.h"

namespace ember {

// Defined here, where ShapeProxy is complete, as the unique_ptr needs to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::m_IsTrigger);
    fields.Add("friction", &Collider::m_Friction);
    fields.Add("bounce", &Collider::m_Bounce);
}

void Collider::setIsTrigger(bool isTrigger) {
    // Setting the value it already has leaves no note.
    if (std::exchange(m_IsTrigger, isTrigger) != isTrigger && m_Proxy)
        m_Proxy->Note(ShapeProxy::Refiltered);
}

Ref<RigidBody> Collider::attachedBody() const {
    return GetInParents<RigidBody>();
}

void Collider::ShapeChanged() {
    if (m_Proxy)
        m_Proxy->Note(ShapeProxy::Reshaped);
}

void Collider::OnActivate() {
    m_Proxy = std::make_unique<ShapeProxy>(*this);
}

void Collider::OnDeactivate() {
    m_Proxy.reset();
}

}  // namespace ember
