/*
 * Decides once whether the player who touches the wall breaks through. The touch is traced to its
 * player, whose scale is weighed against the wall's power. A wall that holds reports the achieved
 * step to the battle controller; one that breaks throws its bricks and speeds the player up.
 */
#include "levelend/yard/LevelEndWall.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "levelend/YardMotion.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Random.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

// Half the player's scale is the power it can break. Scale 2 breaks a wall of power 1, since equal
// is enough; scale 1.8 gives 0.9 and is held.
constexpr float kPowerPerScale = 0.5f;
constexpr float kShownPerPower = 100;
constexpr float kSpeedGain = 0.5f;
constexpr float kHitEffectHeight = 1.5f;
constexpr float kBrickShrinkTime = 2.5f;
constexpr float kBrickLifeTime = 3;
constexpr float kCrashVolume = 0.5f;
const Vec3 kBrickEndScale{0.001f};

}  // namespace

void LevelEndWall::Describe(Fields<LevelEndWall>& fields) {
    fields.Add("fitItem", &LevelEndWall::fitItem);
    fields.Add("destroyDis", &LevelEndWall::destroyDis);
    fields.Require("valueText", &LevelEndWall::valueText);
    fields.Add("end", &LevelEndWall::end);
    fields.Add("power", &LevelEndWall::power);
}
REGISTER_COMPONENT(LevelEndWall);

void LevelEndWall::OnCreate() {
    m_Rigids = GetAllInChildren<RigidBody>();
}

void LevelEndWall::OnStart() {
    // Power 1.5 reads 150KG.
    valueText->setText(Format("{0:g}KG", power * kShownPerPower));
}

QTransformAnim& LevelEndWall::transformAnim() {
    return AddOnce(m_TransformAnim);
}

void LevelEndWall::OnTouchBegin(Collider& other) {
    if (m_Die)
        return;
    // A collider that belongs to a nail counts only on the widget layer; one without a nail goes
    // on to the owner lookup on any layer.
    const bool onNailLayer = other.object().layer() == MBattleController::layerWidget();
    if (onNailLayer || !NailOf(other))
        OnTriggerPlayer(NailOrWeaponOwner(other));
}

void LevelEndWall::OnTriggerPlayer(Ref<Player> player) {
    if (!player)
        return;
    // Set after the null check, so a touch by something without a player does not use the wall up,
    // and before the outcome, so both outcomes happen once.
    m_Die = true;
    if (end || power > kPowerPerScale * player->curScale()) {
        player->mBattleController()->OnPlayerAchieveStep();
        return;
    }
    const Vec3 from = player->transform().position();
    // Halfway between player and wall, then raised by 1.5.
    PlayHitFx((from + transform().position()) / 2.0f + kUp * kHitEffectHeight);
    OnDrillDestroy(from);
    PopOut(transformAnim(), valueText->transform());
    MBattleController::Haptic();
    // The gain adds up over walls: from 6, two broken walls give 7.
    player->setCurMoveSpeed(player->curMoveSpeed() + kSpeedGain);
    player->setSpeed(player->curMoveSpeed());
}

void LevelEndWall::OnDrillDestroy(const Vec3& pos) {
    for (const Ref<RigidBody>& brick : m_Rigids) {
        if (!brick || !brick->isKinematic())
            continue;
        ThrowBrick(*brick, transform(), pos, kBrickLifeTime);
        // The axis is not normalized, so the spin varies in strength as well as direction.
        const Vec3 axis{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        brick->AddTorque(axis * RandomBrickPush(), ForceMode::Impulse);
        // The shrinking takes 2.5 of the 3 seconds given to ThrowBrick, so a brick is tiny before
        // its time is up.
        transformAnim().ScaleTo(brick->transform(), kBrickEndScale, kBrickShrinkTime);
    }
    AudioController::instance().PlayBattleSound(Audio::sound_hit_wall, transform().position(), kCrashVolume);
}

void LevelEndWall::PlayHitFx(const Vec3& position) {
    SpawnEffect(GameResourceManager::hitFxPath, transform().parent(), position);
}

}  // namespace ember
