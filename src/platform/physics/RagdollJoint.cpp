/*
 * Ties the body on its object to a connected one, by default the nearest from its parent upwards.
 * OnCreate finds both bodies, works out the anchor and rest rotation in the connected body's
 * space, and enters the joint in both bodies' lists.
 */
#include "platform/physics/RagdollJoint.h"

#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"

namespace ember {

REGISTER_COMPONENT(RagdollJoint);

void RagdollJoint::Describe(Fields<RagdollJoint>& fields) {
    fields.Add("connectedBody", &RagdollJoint::connectedBody);
    fields.Add("anchor", &RagdollJoint::anchor);
    fields.Add("axis", &RagdollJoint::axis);
    fields.Add("swingLimit", &RagdollJoint::swingLimit);
    fields.Add("twistLimit", &RagdollJoint::twistLimit);
}

void RagdollJoint::OnCreate() {
    m_Body = Get<RigidBody>();
    if (const Ref<Transform> parent = transform().parent(); parent && !connectedBody)
        connectedBody = parent->GetInParents<RigidBody>();
    // Thrown before either list is touched, so a failed joint is entered in neither.
    if (!m_Body || !connectedBody || m_Body == connectedBody)
        throw std::logic_error("a RagdollJoint needs a RigidBody on its object and another to tie it to");

    // Through the local poses where it can be: a giant is created at scale zero, which no world pose can undo.
    const Transform& connected = connectedBody->transform();
    if (transform().IsChildOf(connected)) {
        m_ConnectedAnchor = anchor;
        for (const Transform* at = &transform(); at != &connected; at = at->parent().get()) {
            // Goes from an object's space to its parent's. An anchor at y = 0.5 with scale 2,
            // position y = 1 and no rotation becomes y = 2.
            m_ConnectedAnchor = at->localPosition() + at->localRotation() * (at->localScale() * m_ConnectedAnchor);
        }
    } else {
        m_ConnectedAnchor = connected.InverseTransformPoint(transform().TransformPoint(anchor));
    }
    m_RestRotation = Inverse(connected.rotation()) * transform().rotation();
    m_Body->m_Joints.emplace_back(this);
    connectedBody->m_Joints.emplace_back(this);
}

}  // namespace ember
