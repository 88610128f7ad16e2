#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;

/// The root of a character model, through which the game works its animator. Without one, every call does nothing.
class QRoleAnim : public Component {
public:
    std::vector<Ref<Transform>> weaponPos;  ///< The mounts for weapons.

    static void Describe(Fields<QRoleAnim>& fields);

    Ref<Animator> animator();
    void setAnimator(Ref<Animator> animator) { m_Animator = animator; }

    /// Playing the running state starts it again.
    void AnimatorPlay(std::string_view anim, int layer = 0, float normalizeTime = 0);
    void AnimatorPlay(int animhash, int layer = 0, float normalizeTime = 0);
    /// As AnimatorPlay, but an empty name does nothing.
    void PlayAnim(std::string_view state, float progress = 0) { PlayAnim(state, 0, progress); }
    void PlayAnim(std::string_view anim, int layer, float time, bool _playbackMode = false);

    void SetAnimatorTrigger(std::string_view paramName);
    void ResetAnimatorTrigger(std::string_view paramName);
    void SetAnimatorBool(std::string_view paramName, bool value);
    void SetAnimatorInteger(std::string_view paramName, int value);
    /// Skipped for a model that does not declare the parameter.
    void SetAnimatorFloat(std::string_view paramName, float value);

private:
    Ref<Animator> m_Animator;
};

}  // namespace ember
