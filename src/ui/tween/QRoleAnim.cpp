/*
 * Forwards animation calls to a model's animator, which is looked up on demand and then kept. Each
 * call goes through animator() first, as that fills m_Animator, and is dropped when none is found.
 */
#include "ui/tween/QRoleAnim.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

namespace ember {

void QRoleAnim::Describe(Fields<QRoleAnim>& fields) {
    fields.Add("weaponPos", &QRoleAnim::weaponPos);
}
REGISTER_COMPONENT(QRoleAnim);

Ref<Animator> QRoleAnim::animator() {
    return CachedInChildren(m_Animator);
}

void QRoleAnim::AnimatorPlay(std::string_view anim, int layer, float normalizeTime) {
    if (animator())
        m_Animator->Play(anim, layer, normalizeTime);
}

void QRoleAnim::AnimatorPlay(int animhash, int layer, float normalizeTime) {
    if (animator())
        m_Animator->Play(animhash, layer, normalizeTime);
}

void QRoleAnim::PlayAnim(std::string_view anim, int layer, float time, bool /*_playbackMode*/) {
    // Stops an empty state name before it reaches the animator; the playback flag has no effect.
    if (!anim.empty())
        AnimatorPlay(anim, layer, time);
}

void QRoleAnim::SetAnimatorTrigger(std::string_view paramName) {
    if (animator())
        m_Animator->SetTrigger(paramName);
}

void QRoleAnim::ResetAnimatorTrigger(std::string_view paramName) {
    if (animator())
        m_Animator->ResetTrigger(paramName);
}

void QRoleAnim::SetAnimatorBool(std::string_view paramName, bool value) {
    if (animator())
        m_Animator->SetBool(paramName, value);
}

void QRoleAnim::SetAnimatorInteger(std::string_view paramName, int value) {
    if (animator())
        m_Animator->SetInteger(paramName, value);
}

void QRoleAnim::SetAnimatorFloat(std::string_view paramName, float value) {
    // Only floats are checked against the animator's parameters. The trigger, bool and integer
    // setters pass their name on unchecked, so callers must know that the model has it.
    if (animator() && m_Animator->HasParameter(paramName))
        m_Animator->SetFloat(paramName, value);
}

}  // namespace ember
