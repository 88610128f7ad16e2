/*
 * Plays out what happens when a nail reaches a casting mould. A nail that isn't molten sends the
 * shell through Topple and Vanish. A molten one is slowed while IEShapeMelt pours, bursts the
 * shell and cools the melt; beside that routine, a chain of tween callbacks runs from Rise through
 * HandOver to Arm, which gives the player the sword. Each step of the chain starts the next, so
 * the order of the hand-over rests on those callbacks and not on the routine's timers.
 */
#include "level/obstacles/MeltShapeCtrl.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/BattleController.h"
#include "level/player/NailHeatController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

const Vec3 kToppleImpulse{0, -5, 5};
const Vec3 kTopplePivot{0, -1, 0};
const Vec3 kToppleTorque{20, 0, 0};

constexpr float kToppledTime = 0.6f;  // Then it shrinks away, before the runner can run through it.
constexpr float kVanishTime = 0.25f;

constexpr float kSlowRate = 0.3f;
constexpr float kSlowTime = 2;

// Pouring and cooling each take a phase, and show their whole change a little before it ends.
constexpr float kPhaseTime = 1;
constexpr float kChangeTime = 0.8f;
constexpr float kFullBlend = 100;
constexpr float kFullGlow = 1500;
constexpr float kCentrePull = 0.05f;  // A frame.
constexpr float kLingerTime = 2;

constexpr float kBurstImpulse = 10;
constexpr float kFragEndScale = 0.01f;
constexpr float kFragShrinkTime = 2;

constexpr float moveSwordTime = 0.3f;
const Vec3 kRise{0, 1, 0.5f};
const Vec3 kRiseSpin{0, 0, 355};

}  // namespace

void MeltShapeCtrl::Describe(Fields<MeltShapeCtrl>& fields) {
    fields.Require("mesh", &MeltShapeCtrl::mesh);
    fields.Require("weaponTrans", &MeltShapeCtrl::weaponTrans);
    fields.Require("fragsParent", &MeltShapeCtrl::fragsParent);
    fields.Require("normalGo", &MeltShapeCtrl::normalGo);
}
REGISTER_COMPONENT(MeltShapeCtrl);

QTransformAnim& MeltShapeCtrl::transformAnim() {
    return AddOnce(qTransformAnim);
}

void MeltShapeCtrl::OnStart() {
    SetActive(weaponTrans, false);
    SetActive(normalGo, true);
    SetActive(fragsParent, false);
}

void MeltShapeCtrl::OnTouchBegin(Collider& other) {
    // m_Player also marks the mould as used. It is set by the first nail and not cleared, so later
    // nails do nothing, while a collider without a nail leaves the mould ready.
    if (m_Player)
        return;
    m_Player = NailOwner(other);
    if (!m_Player)
        return;
    if (m_Player->hotMolten()) {
        SlowPlayer();
        StartRoutine(IEShapeMelt());
    } else {
        Topple();
    }
}

void MeltShapeCtrl::Topple() {
    normalGo->setLayer(BattleController::layerIgnoreRaycast());
    RigidBody& body = *normalGo->Get<RigidBody>();
    // A kinematic body would ignore the impulse and the torque that follow.
    body.setIsKinematic(false);
    body.AddImpulse(kToppleImpulse);
    // Lowering the centre of mass before the torque is applied makes the shell turn about a point
    // near its foot.
    body.setCenterOfMass(kTopplePivot);
    body.AddTorque(kToppleTorque, ForceMode::Impulse);
    AudioController::instance().PlayBattleSound(Audio::sound_hit, transform().position());
    // The shell lies for 0.6 seconds and then shrinks for 0.25, so it is gone 0.85 seconds after
    // the blow.
    DoActionDelay::DelayAction(kToppledTime, Bind(&MeltShapeCtrl::Vanish));
}

void MeltShapeCtrl::Vanish() {
    SpawnEffect(GameResourceManager::dustFX, nullptr, normalGo->transform().position());
    // Switched off only in the callback, so that the shrinking can be seen.
    transformAnim().ScaleTo(normalGo->transform(), Vec3(kFragEndScale), kVanishTime,
                            Bind([this] { SetActive(normalGo, false); }));
}

void MeltShapeCtrl::SlowPlayer() {
    m_Player->moveSlow = true;
    m_Player->moveSlowRate = kSlowRate;
    m_Player->blockInteract = true;
    // The two seconds span both one-second phases of IEShapeMelt. The callback is bound through
    // the player and holds its own reference, so it reads none of the mould's fields.
    DoActionDelay::DelayAction(kSlowTime, m_Player->Bind([player = m_Player] {
        player->moveSlow = false;
        player->blockInteract = false;
        player->moveSlowRate = player->originalMoveSlowRate;
    }));
}

Routine MeltShapeCtrl::IEShapeMelt() {
    SetActive(weaponTrans, true);
    const Ref<NailHeatController> heat = mesh->Get<NailHeatController>();
    heat->UpdateHeat(int(kFullGlow), false);
    mesh->SetBlendShapeWeight(0, kFullBlend);
    AudioController::instance().PlayBattleSound(Audio::sound_smelt, transform().position());

    for (float timer = 0; timer < kPhaseTime;) {
        timer += Time::deltaTime();
        co_await NextFrame{};
        // The weight falls from 100 to 50 at 0.4 seconds and reaches 0 at 0.8.
        mesh->SetBlendShapeWeight(0, (1 - timer / kChangeTime) * kFullBlend);
        Transform& runner = m_Player->transform();
        // Closes a twentieth of the remaining sideways gap in each frame: from 2 units away the
        // first step is 0.1 and the next 0.095.
        runner.Translate(kRight * ((transform().position().x - runner.position().x) * kCentrePull));
    }

    // The shell bursts where it stands, and only then is the mould attached to the runner, so that
    // the casting travels along while it rises. The nail is hidden because the casting takes its
    // place.
    Burst();
    transform().SetParent(m_Player->transform());
    SetActive(m_Player->widgetTrans, false);
    Rise();

    for (float timer = 0; timer < kPhaseTime;) {
        timer += Time::deltaTime();
        co_await NextFrame{};
        // The glow fades in step with the timer: 1500 at the start, 750 at 0.4 seconds and 0 at
        // 0.8.
        heat->UpdateHeat(int(Lerp(kFullGlow, 0.0f, timer / kChangeTime)), false);
    }
    // By then three seconds have passed since the burst, enough for the pieces to finish their
    // two-second shrink and for the hand-over, about 0.6 seconds, to end. Both use this object's
    // tweener, so it must not go sooner.
    Destroy(object(), kLingerTime);
}

void MeltShapeCtrl::Burst() {
    SetActive(normalGo, false);
    SetActive(fragsParent, true);
    for (const Ref<RigidBody>& frag : fragsParent->GetAllInChildren<RigidBody>()) {
        frag->setIsKinematic(false);
        // Normalising gives each piece the same push outward from the mould's origin, however far
        // from it the piece lies.
        frag->AddImpulse(Normalized(frag->position() - transform().position()) * kBurstImpulse);
        transformAnim().ScaleTo(frag->transform(), Vec3(kFragEndScale), kFragShrinkTime);
    }
    SpawnEffect(GameResourceManager::meltBurstFX, nullptr, mesh->transform().position());
    AudioController::instance().PlayBattleSound(Audio::sound_forge, transform().position());
}

void MeltShapeCtrl::Rise() {
    // Move and rotation last equally long, so a single callback, on the move, is enough to start
    // HandOver.
    transformAnim().MoveTo(weaponTrans, weaponTrans->position() + kRise, moveSwordTime, Bind(&MeltShapeCtrl::HandOver));
    transformAnim().RotateTo(weaponTrans, weaponTrans->eulerAngles() + kRiseSpin, moveSwordTime);
}

void MeltShapeCtrl::HandOver() {
    // The parent changes first because the targets below, a zero position and no rotation, are
    // meant relative to the hand.
    weaponTrans->SetParent(m_Player->swordPos());
    transformAnim().MoveTo(weaponTrans, Vec3(0), moveSwordTime, Bind(&MeltShapeCtrl::Arm), true);
    transformAnim().RotateTo(weaponTrans, Quat(), moveSwordTime, {}, true);
    transformAnim().ScaleTo(weaponTrans, Vec3(m_Player->curScale()), moveSwordTime);
}

void MeltShapeCtrl::Arm() {
    SetActive(weaponTrans, false);
    // Adding the negative of the current temperature brings it to zero: 900 plus -900.
    m_Player->AddTemperature(-m_Player->temperature, false);
    m_Player->weaponCtrl()->Init(WeaponType::Weapon_Sword);
    AudioController::instance().PlayBattleSound(Audio::sound_item_get, m_Player->transform().position());
}

}  // namespace ember
