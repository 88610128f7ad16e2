/*
 * Passes physics contacts on to listeners and keeps count of overlaps. ColliderTrigger forwards
 * touches and hits to its handlers with itself as the first argument, so an owner of several can
 * tell which one was reached. ColliderOverlapChecker builds its list from touch begins and ends,
 * and sweeps out destroyed colliders each frame.
 */
#include "level/roles/ColliderTrigger.h"

#include "platform/content/Fields.h"
#include "platform/physics/Hit.h"
#include "platform/physics/RigidBody.h"

namespace ember {

REGISTER_COMPONENT(ColliderTrigger);

void ColliderTrigger::OnCreate() {
    m_Col = Get<Collider>();
}

void ColliderTrigger::OnTouchBegin(Collider& other) {
    Call(onTriggerEnter, *this, other);
}

void ColliderTrigger::OnTouchStay(Collider& other) {
    Call(onTriggerStay, *this, other);
}

void ColliderTrigger::OnTouchEnd(Collider& other) {
    Call(onTriggerExit, *this, other);
}

void ColliderTrigger::OnHitBegin(const Hit& hit) {
    // Listeners get only the other collider; the rest of the hit is not passed on.
    Call(onCollisionEnter, *this, *hit.collider);
}

void ColliderTrigger::OnHitStay(const Hit& hit) {
    Call(onCollisionStay, *this, *hit.collider);
}

void ColliderTrigger::OnHitEnd(const Hit& hit) {
    Call(onCollisionExit, *this, *hit.collider);
}

void ColliderOverlapChecker::Describe(Fields<ColliderOverlapChecker>& fields) {
    fields.Add("checkLayerMask", &ColliderOverlapChecker::checkLayerMask);
}
REGISTER_COMPONENT(ColliderOverlapChecker);

// A body that is already there keeps its settings. An added one is kinematic, so forces and
// gravity do not move the volume.
void ColliderOverlapChecker::OnCreate() {
    // A touch needs a rigid body on one side.
    if (!Get<RigidBody>())
        Add<RigidBody>()->setIsKinematic(true);
}

void ColliderOverlapChecker::OnFrame() {
    // A collider that is destroyed sends no end.
    std::erase_if(m_OverlapColliders, [](const Ref<Collider>& collider) { return !collider; });
}

void ColliderOverlapChecker::OnTouchBegin(Collider& other) {
    // The layer is tested only on entry, and a collider already listed is not added again, so the
    // count stays one for each.
    if (checkLayerMask.Contains(other.object().layer()) && std::ranges::count(m_OverlapColliders, Ref(other)) == 0)
        m_OverlapColliders.push_back(other);
}

void ColliderOverlapChecker::OnTouchEnd(Collider& other) {
    // No layer test here: a collider whose layer changed while inside must still be taken off.
    std::erase(m_OverlapColliders, Ref(other));
}

}  // namespace ember
