/*
 * Steers a shot toward its target and spends it on the first enemy, wall or other role it touches.
 * FlyTo() sets the target, OnFrame() closes in on it, and OnTouchBegin() chooses the damage by
 * what was touched and then deactivates the object.
 */
#include "levelend/giant/Bullet.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/CombatEnemyEntity.h"
#include "levelend/battle/ShootingEnemyEntity.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {
namespace {

constexpr int kEnemyDamage = 100;
constexpr int kWallDamage = 10;
constexpr float kArrivedDistance = 0.01f;
constexpr float kHitVolume = 0.5f;

}  // namespace

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Add("speed", &Bullet::speed);
    fields.Add("hitFxPref", &Bullet::hitFxPref);
}
REGISTER_COMPONENT(Bullet);

void Bullet::OnFrame() {
    if (!m_Target)
        return;
    const Vec3 way = m_Target->position() - transform().position();
    // At speed 6 and a frame of 0.02 s the step is 0.12 units. Within 0.01 units no step is taken,
    // since so short a vector gives no useful direction.
    if (Length(way) >= kArrivedDistance)
        transform().Translate(Normalized(way) * speed * Time::deltaTime());
}

void Bullet::OnTouchBegin(Collider& other) {
    const Ref<RoleEntity> role = other.Get<RoleEntity>();
    if (role.As<ShootingEnemyEntity>()) {
        role->ReceiveDamage(kEnemyDamage);
    } else if (const Ref<BlockEntity2> wall = other.Get<BlockEntity2>()) {
        wall->ReceiveAttack(kWallDamage, transform().position());
    } else if (role && role != m_Host) {
        // Other roles stop the shot too, but of these only a melee enemy is hurt.
        if (role.As<CombatEnemyEntity>())
            role->ReceiveDamage(kEnemyDamage);
        PlayHitFX(transform().position());
        m_Target = nullptr;
    } else {
        // Leaves the object active, so the shot flies on past its host and plain scenery.
        return;
    }
    object().SetActive(false);
}

void Bullet::PlayHitFX(const Vec3& position) {
    if (SpawnEffect(hitFxPref, transform().parent(), position))
        AudioController::instance().PlayBattleSound(Audio::sound_damage, position, kHitVolume);
}

}  // namespace ember
