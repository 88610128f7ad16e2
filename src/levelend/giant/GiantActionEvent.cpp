/*
 * Answers the giant's animation clips with effects and sounds. Describe() registers the handlers
 * by name; the foot and ground handlers spawn an effect ahead of the giant, while the arm handlers
 * go through PlayArmFX(), which also turns and scales it. PlayFX() does the spawning for all of
 * them.
 */
#include "levelend/giant/GiantActionEvent.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

// Offsets in the giant's own space, so they grow with it: at scale 5, one unit ahead becomes five.
const Vec3 kGroundAhead{0, 0.2f, 1};
const Vec3 kGroundBelow{0, 0.2f, 0};
constexpr float kEffectTime = 1;
constexpr float kLeftArmEffectScale = 2.5f;
constexpr float kRightArmEffectScale = 0.5f;
constexpr float kPlainBlowBelow = 0.1f;
constexpr float kStepVolume = 0.45f;

}  // namespace

void GiantActionEvent::Describe(Fields<GiantActionEvent>& fields) {
    fields.Add("hitGroundFXPref", &GiantActionEvent::hitGroundFXPref);
    fields.Add("footAttackFXPref", &GiantActionEvent::footAttackFXPref);
    fields.Add("leftArmAttackFXPref", &GiantActionEvent::leftArmAttackFXPref);
    fields.Add("rightArmAttackFXPref", &GiantActionEvent::rightArmAttackFXPref);
    // Clips find the handlers by these strings, so a name changed here must be changed in the
    // clips too.
    fields.Handler("OnHitGround", &GiantActionEvent::OnHitGround);
    fields.Handler("OnFootAttack", &GiantActionEvent::OnFootAttack);
    fields.Handler("OnLeftArmAttack", &GiantActionEvent::OnLeftArmAttack);
    fields.Handler("OnRightArmAttack", &GiantActionEvent::OnRightArmAttack);
}
REGISTER_COMPONENT(GiantActionEvent);

void GiantActionEvent::OnHitGround() {
    PlayFX(hitGroundFXPref, transform().TransformPoint(kGroundAhead));
    AudioController::instance().PlayBattleSound(Audio::sound_hit_ground, transform().position());
}

void GiantActionEvent::OnFootAttack() {
    PlayFX(footAttackFXPref, transform().TransformPoint(kGroundAhead));
    AudioController::instance().PlayBattleSound(Audio::sound_stomp, transform().position(), kStepVolume);
}

void GiantActionEvent::OnLeftArmAttack() {
    // ActionStateGiantAttack sets "AttackAnim" to 0 for a plain blow and to the part's own number
    // otherwise. At 0.1 or more this handler gives neither effect nor sound.
    if (Get<Animator>()->GetFloat("AttackAnim") < kPlainBlowBelow)
        PlayArmFX(leftArmAttackFXPref, kLeftArmEffectScale);
}

void GiantActionEvent::OnRightArmAttack() {
    PlayArmFX(rightArmAttackFXPref, kRightArmEffectScale);
}

// The sound plays even when there is no template and thus no effect.
void GiantActionEvent::PlayArmFX(Ref<SceneObject> pref, float scale) {
    AudioController::instance().PlayBattleSound(Audio::sound_attack, transform().position());
    if (const Ref<SceneObject> effect = PlayFX(pref, transform().TransformPoint(kGroundBelow))) {
        effect->transform().setRotation(transform().rotation());
        effect->transform().setLocalScale(Vec3(scale));
    }
}

Ref<SceneObject> GiantActionEvent::PlayFX(Ref<SceneObject> pref, const Vec3& position) {
    // Two levels up is the giant's own parent, so this object must sit directly under the giant.
    return SpawnEffect(pref, transform().parent()->parent(), position, kEffectTime);
}

}  // namespace ember
