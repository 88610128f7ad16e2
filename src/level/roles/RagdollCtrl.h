#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;
class RigidBody;

/// Switches a character's bones between following the animation and falling as physical bodies.
class RagdollCtrl : public Component {
public:
    Ref<Animator> animator;       ///< The first among the children when unset.
    Ref<Transform> rigidsParent;  ///< Every rigid body below it is a bone, and has a collider on its own object.

    static void Describe(Fields<RagdollCtrl>& fields);

    bool showingRagdoll() const { return m_ShowRagdoll; }
    Vec3 position() const { return transform().position(); }
    void ShowNormal() { Show(false); }
    void ShowRagdoll() { Show(true); }

private:
    void OnCreate() override { FindParts(); }
    void FindParts();
    void Show(bool ragdoll);

    bool m_ShowRagdoll = false;
    std::vector<Ref<RigidBody>> m_Rigids;
};

}  // namespace ember
