/*
 * Swaps a character between animation and physics: the animator, the bones' kinematic flag and
 * their trigger flag are all on in the normal look and all off for the ragdoll.
 */
#include "level/roles/RagdollCtrl.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ember {

void RagdollCtrl::Describe(Fields<RagdollCtrl>& fields) {
    fields.Add("animator", &RagdollCtrl::animator);
    fields.Add("rigidsParent", &RagdollCtrl::rigidsParent);
}
REGISTER_COMPONENT(RagdollCtrl);

void RagdollCtrl::FindParts() {
    CachedInChildren(animator);
    // Gathered once and then kept; searched again only while the list is empty.
    if (rigidsParent && m_Rigids.empty())
        m_Rigids = rigidsParent->GetAllInChildren<RigidBody>();
}

void RagdollCtrl::Show(bool ragdoll) {
    // The role on this object may be created first, and asks at once.
    FindParts();
    m_ShowRagdoll = ragdoll;
    if (animator)
        animator->setEnabled(!ragdoll);
    for (const Ref<RigidBody>& bone : m_Rigids) {
        if (!bone)
            continue;
        // A kinematic bone ignores forces and follows the animation, and as a trigger its collider
        // pushes nothing away.
        bone->setIsKinematic(!ragdoll);
        bone->Get<Collider>()->setIsTrigger(!ragdoll);
    }
}

}  // namespace ember
