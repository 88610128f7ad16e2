/*
 * Shows one weapon in place of the nail, sizes and heats it like the nail, and asks the player to
 * attack when a living enemy is in reach. The reach is a trigger outside the player's tree that
 * copies the player's pose every frame. Its events lead to an attack sign for the player's state
 * machine, limited by attackInterval. UseWeapon and DisuseWeapon switch weapon, trigger, pose and
 * nail together, so they should be changed as a pair.
 */
#include "level/player/PlayerWithWeapon.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/enemies/EnemyRunner.h"
#include "level/player/NailHeatController.h"
#include "level/player/Player.h"
#include "level/player/PlayerWeapon.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kGrowthRate = 0.35f;  // Of the weapon, for each unit of the nail's radius times length.
constexpr float kOvershoot = 1.5f;
constexpr float kOvershootTime = 0.13f;
constexpr float kSettleTime = 0.15f;
constexpr float kExtraReach = 2;  // Beyond the nail's length.

}  // namespace

void PlayerWithWeapon::Describe(Fields<PlayerWithWeapon>& fields) {
    fields.Add("weapons", &PlayerWithWeapon::weapons);
    fields.Require("weaponAttackTrigger", &PlayerWithWeapon::weaponAttackTrigger);
    fields.Add("attackInterval", &PlayerWithWeapon::attackInterval);
}
REGISTER_COMPONENT(PlayerWithWeapon);

void PlayerWithWeapon::OnCreate() {
    m_Player = Get<Player>();
    // Stay rather than enter: an enemy refused during the interval is tried again as long as it
    // remains in reach.
    weaponAttackTrigger->onTriggerStay = Bind(&PlayerWithWeapon::DoOnWeaponTrigger);
    // Outside the player's tree it is no part of the player's rigid body.
    weaponAttackTrigger->transform().SetParent(transform().parent());
    for (const Ref<PlayerWeapon>& weapon : weapons)
        SetActive(weapon, false);
    HideAttackTrigger();
}

void PlayerWithWeapon::OnFrame() {
    if (!weaponAttackTrigger)
        return;
    Transform& reach = weaponAttackTrigger->transform();
    reach.setLocalScale(transform().localScale());
    reach.setPosition(transform().position());
    reach.setRotation(transform().rotation());
}

void PlayerWithWeapon::Init(int weaponType) {
    if (weaponType < 0)
        DisuseWeapon();
    else
        UseWeapon(weaponType);
}

// An unknown type leaves the weapon already in use, if there is one, and shows it again after the
// loop has hidden it.
void PlayerWithWeapon::UseWeapon(int weaponType) {
    Log::Info(Format("use weapon:{0}", weaponType));
    for (const Ref<PlayerWeapon>& weapon : weapons) {
        if (weapon && weapon->weaponType() == weaponType)
            m_UsingWeapon = weapon;
        else
            SetActive(weapon, false);
    }
    if (!m_UsingWeapon)
        return;

    SetActive(m_UsingWeapon, true);
    // Already at its target size, so OnUpdateScale below shows no overshoot and plays no sound,
    // but does fit the reach.
    m_UsingWeapon->transform().setLocalScale(GetWeaponScale(*m_Player));
    m_UsingWeapon->transform().setLocalPosition(Vec3(0));
    SetActive(weaponAttackTrigger, true);
    SetActive(m_Player->widgetTrans, false);
    OnUpdateScale(true);
    OnUpdateTemerature();
    if (weaponType == WeaponType::Weapon_Sword)
        ShowWeaponPose(true);
}

void PlayerWithWeapon::DisuseWeapon() {
    // Cleared in the same step, so later trigger events and size changes find no weapon.
    SetActive(std::exchange(m_UsingWeapon, nullptr), false);
    HideAttackTrigger();
    ShowWeaponPose(false);
    SetActive(m_Player->widgetTrans, true);
}

void PlayerWithWeapon::ShowWeaponPose(bool armed) {
    m_Player->SetAnimatorFloat("AttackAnim", armed ? 1 : 0);
    m_Player->SetAnimatorFloat("Weapon", armed ? 1 : 0);
}

void PlayerWithWeapon::HideAttackTrigger() {
    SetActive(weaponAttackTrigger, false);
}

Vec3 PlayerWithWeapon::GetWeaponScale(const Player& player) {
    // A nail scale of 3 gives 1 + 2 * 0.35 = 1.7. At 1 or less the weapon keeps its normal size.
    return Vec3(1 + std::max(player.curScale() - 1, 0.0f) * kGrowthRate);
}

void PlayerWithWeapon::OnUpdateScale(bool anim) {
    if (m_UsingWeapon && anim) {
        const Ref<Transform> weapon = m_UsingWeapon->transform();
        const Vec3 current = weapon->localScale();
        const Vec3 target = GetWeaponScale(*m_Player);
        // Otherwise the settling of an earlier change could still pull the weapon to an outdated
        // size.
        TransformAnim().StopAllAnim();
        m_InScaleAnim = true;
        const Action settle = Bind([this, weapon, target] {
            TransformAnim().ScaleTo(weapon, target, kSettleTime, Bind([this] { m_InScaleAnim = false; }));
        });
        // From 1 to a target of 1.4 the weapon first swells to 1.6, then settles back.
        TransformAnim().ScaleTo(weapon, LerpUnclamped(current, target, kOvershoot), kOvershootTime, settle);
        if (target.x > current.x && m_Player->isLocalPlayer())
            AudioController::instance().PlayBattleSound(Audio::sound_scale, transform().position());
    }
    if (const Ref<BoxCollider> reach = weaponAttackTrigger->Get<BoxCollider>()) {
        // The centre moves out by half the depth, so the near end stays at the player: a length of
        // 3 makes a box from 0 to 5.
        const float depth = m_Player->curScaleZ() + kExtraReach;
        reach->setSize({reach->size().x, reach->size().y, depth});
        reach->setCenter({reach->center().x, reach->center().y, depth / 2});
    }
}

void PlayerWithWeapon::OnUpdateTemerature() {
    if (!m_UsingWeapon)
        return;
    if (const Ref<NailHeatController> heat = m_UsingWeapon->GetInChildren<NailHeatController>())
        heat->UpdateHeat(m_Player->temperature, false);
}

void PlayerWithWeapon::DoOnWeaponTrigger(ColliderTrigger&, Collider& other) {
    if (Time::time() - m_LastAttackTime < attackInterval || !m_UsingWeapon)
        return;
    const Ref<EnemyRunner> enemy = other.Get<EnemyRunner>();
    if (!enemy || enemy->dead())
        return;
    // Stored just for a living enemy, so other colliders do not use up the interval. After a swing
    // at 10 s the default allows the next at 11.5 s.
    m_LastAttackTime = Time::time();
    // Set before the sign, so that the target is known when the attack starts.
    m_Player->curTargetEnemy = enemy;
    m_Player->InputActionSign(ActionStateType::attack);
}

int PlayerWithWeapon::curWeaponType() const {
    // 0 is also Weapon_Sword, so usingWeapon() is what tells whether there is a weapon.
    return m_UsingWeapon ? m_UsingWeapon->weaponType() : 0;
}

QTransformAnim& PlayerWithWeapon::TransformAnim() {
    return AddOnce(qTransformAnim);
}

}  // namespace ember
