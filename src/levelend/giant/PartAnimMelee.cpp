/*
 * Implements items that do damage by contact. The drill feels touches on its own object, and the
 * pan through a trigger whose callback is set at creation. Both try the collider as a runner first
 * and as a wall only if that fails, then answer with a sound or a hit effect. Both note their
 * scale at the start and return to it when an attack ends.
 */
#include "levelend/giant/PartAnimMelee.h"

#include "core/Audio.h"
#include "core/DoActionDelay.h"
#include "core/ResourceManager.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "ui/tween/QTransformAnim.h"
#include "ui/tween/SelfRotate.h"

namespace ember {
namespace {

constexpr float kSwellTime = 0.2f;
const Vec3 kSwollenScale{2};
constexpr float kDrillVolume = 0.6f;
constexpr float kHitVolume = 0.5f;
constexpr float kRunnerHitHeight = 1;
constexpr float kWallHitHeight = 2;

void PlayHitEffect(const Vec3& position) {
    SpawnEffect(ResourceManager::hitFXCommon, {}, position);
}

}  // namespace

void PartAnimDrill::Describe(Fields<PartAnimDrill>& fields) {
    fields.Inherit<PartAnim>();
    fields.Add("selfRotate", &PartAnimDrill::selfRotate);
    fields.Add("attackFx", &PartAnimDrill::attackFx);
    fields.Require("top", &PartAnimDrill::top);
}
REGISTER_COMPONENT(PartAnimDrill);

void PartAnimDrill::OnCreate() {
    CachedInChildren(selfRotate);
    Spin(false);
    SetActive(attackFx, false);
}

// Must be read before an attack swells the drill, as OnAttackEnd shrinks it back to this value.
void PartAnimDrill::OnStart() {
    m_IniitScale = transform().localScale();
}

void PartAnimDrill::Spin(bool spin) {
    if (selfRotate)
        selfRotate->setEnabled(spin);
}

// Without a spinner there is no show at all, not even the sound.
void PartAnimDrill::PlayAnim(BodyPart, float animTime) {
    if (!selfRotate)
        return;
    Spin(true);
    DoActionDelay::DelayAction(animTime, Bind([this] { Spin(false); }));
    PlaySound(Audio::sound_drill, kDrillVolume);
}

void PartAnimDrill::OnAttack() {
    SetActive(attackFx, true);
    Spin(true);
    // The target is a fixed scale, not a factor: a drill that starts at 1.5 grows to 2 and later
    // returns to 1.5.
    AddOnce(m_TransformAnim).ScaleTo(transform(), kSwollenScale, kSwellTime);
    // Heard when no player is above the drill or when that player is the local one; other players'
    // drills stay silent.
    if (!CachedInParents(m_Player) || m_Player->isLocalPlayer())
        PlaySound(Audio::sound_drill, kDrillVolume);
}

void PartAnimDrill::OnAttackEnd() {
    GameDebug::LogError("drill attack end");
    SetActive(attackFx, false);
    AddOnce(m_TransformAnim).ScaleTo(transform(), m_IniitScale, kSwellTime);
    Spin(false);
}

void PartAnimDrill::OnTouchBegin(Collider& other) {
    if (HitRunner(other))
        PlaySound(Audio::sound_damage, kHitVolume);
    else if (HitWall(other))
        PlayHitEffect(top->position());
}

void PartAnimPan::Describe(Fields<PartAnimPan>& fields) {
    fields.Inherit<PartAnim>();
    fields.Add("panTrigger", &PartAnimPan::panTrigger);
}
REGISTER_COMPONENT(PartAnimPan);

void PartAnimPan::OnCreate() {
    CachedInChildren(panTrigger)->onTriggerEnter = Bind(&PartAnimPan::OnPanTouch);
}

void PartAnimPan::OnStart() {
    m_IniitScale = transform().localScale();
}

// The show is a move of the whole wearer, played on the assembler's animator. The blend value
// picks the variant: 0.5 for the right arm, 1 for any other part.
void PartAnimPan::PlayAnim(BodyPart bodyPart, float) {
    Animator& animator = *GetInParents<AssemblerCtrl>()->Animator();
    animator.SetTrigger("Guitar");
    animator.SetFloat("GuitarAnim", bodyPart == BodyPart::RightArm ? 0.5f : 1);
}

void PartAnimPan::OnAttackEnd() {
    AddOnce(m_TransformAnim).ScaleTo(transform(), m_IniitScale, kSwellTime);
}

void PartAnimPan::OnPanTouch(ColliderTrigger&, Collider& other) {
    const Vec3 struck = other.transform().position();
    // A runner counts only on the enemy layer; anything else is tried as a wall.
    if (other.object().layer() == MBattleController::layerEnemy() && HitRunner(other)) {
        PlaySound(Audio::sound_damage, kHitVolume);
        PlayHitEffect(struck + kUp * kRunnerHitHeight);
    } else if (HitWall(other)) {
        // Halfway between wearer and wall, raised by 2: with the wearer at x 0 and the wall at x
        // 4, the effect shows at x 2. HitWall is true only when m_Assembler is set, which this
        // line depends on.
        PlayHitEffect((m_Assembler->transform().position() + struck) / 2.0f + kUp * kWallHitHeight);
    }
}

}  // namespace ember
