#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Stands beside a giant's animator, whose clips call it for the effects of steps and blows.
class GiantActionEvent : public Component {
public:
    Ref<SceneObject> hitGroundFXPref;
    Ref<SceneObject> footAttackFXPref;
    Ref<SceneObject> leftArmAttackFXPref;
    Ref<SceneObject> rightArmAttackFXPref;

    static void Describe(Fields<GiantActionEvent>& fields);

    void OnHitGround();
    void OnFootAttack();
    /// Only for a plain blow.
    void OnLeftArmAttack();
    void OnRightArmAttack();
    /// Beside the giant, so that the effect stays behind. Empty with no template.
    Ref<SceneObject> PlayFX(Ref<SceneObject> pref, const Vec3& position);

private:
    void PlayArmFX(Ref<SceneObject> pref, float scale);
};

}  // namespace ember
