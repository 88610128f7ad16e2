/*
 * Flies a shot in a straight line until it meets a giant, loses its ridden target or outlives its
 * time. Init places it at the shooter's muzzle and fixes the direction, OnFrame moves it, and Boom
 * ends it with an effect. The trail is a separate object beside the bullet, so its position and
 * its removal are handled here.
 */
#include "levelend/battle/BulletEntity.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DelayDestroy.h"
#include "core/ResourceManager.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/battle/ShootingEnemyEntity.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/Hit.h"
#include "platform/physics/RigidBody.h"
#include "ui/tween/QTranslateAnim.h"

namespace ember {
namespace {

constexpr float kLifeTime = 8;
constexpr float kFlashHeight = 0.7f;
constexpr float kHitVolume = 0.9f;

}  // namespace

void BulletEntity::Describe(Fields<BulletEntity>& fields) {
    fields.Add("type", &BulletEntity::type);
    fields.Add("speed", &BulletEntity::m_Speed);
    fields.Add("damage", &BulletEntity::damage);
    fields.Require("trailFX", &BulletEntity::trailFX);
}
REGISTER_COMPONENT(BulletEntity);

void BulletEntity::OnCreate() {
    m_Rigidbody = Get<RigidBody>();
    object().setLayer(MBattleController::layerBullet());
    // With position and rotation frozen, a collision cannot push or turn the bullet. OnFrame moves
    // the transform itself.
    m_Rigidbody->setConstraints(Constraints::FreezeAll);
}

void BulletEntity::OnStart() {
    // Once detached, the trail neither follows the bullet nor goes away with it; OnFrame and
    // OnRemove do that work.
    trailFX->SetParent(transform().parent());
    GetOrAdd<DelayDestroy>()->lifeTime = kLifeTime;
}

void BulletEntity::OnRemove() {
    DestroyObject(trailFX);
}

QTranslateAnim& BulletEntity::translateAnim() {
    if (!m_TranslateAnim)
        AddOnce(m_TranslateAnim).setIsRigidBody(true);
    return *m_TranslateAnim;
}

// The position must be set before Shoot, because the direction is measured from it. `victim` must
// not be empty.
void BulletEntity::Init(ShootingEnemyEntity& host, Ref<Player> victim) {
    m_Host = host;
    transform().setPosition(host.shootPos());
    target = victim;
    Shoot(target->transform().position() - transform().position());
}

void BulletEntity::Shoot(const Vec3& dir) {
    m_InFly = true;
    m_Dir = Normalized(dir);
    PlayHitFx(transform().position() + kUp * kFlashHeight);
}

void BulletEntity::OnFrame() {
    trailFX->setPosition(transform().position());
    if (m_InFly) {
        // At speed 10 and a frame of 0.02 s the bullet advances 0.2 units.
        transform().Translate(m_Dir * m_Speed * Time::deltaTime());
        m_Rigidbody->setVelocity(m_Dir * m_Speed);
    }
    // A rider who has left the giant ends the shot in the air. A bullet without a target is not
    // affected and flies on.
    if (target && !target->giant())
        Boom();
}

void BulletEntity::OnHitBegin(const Hit& hit) {
    const Ref<Giant> giant = hit.collider->Get<Giant>();
    // Contact with something other than a giant is ignored, and the bullet keeps going.
    if (!giant)
        return;
    giant->ReceiveDamage(damage);
    Boom();
    AudioController::instance().PlayBattleSound(Audio::sound_damage, transform().position(), kHitVolume);
}

void BulletEntity::Boom() {
    PlayHitFx(transform().position());
    Destroy(object());
}

void BulletEntity::PlayHitFx(const Vec3& position) {
    SpawnEffect(ResourceManager::hitFXCommon, transform().parent(), position);
}

}  // namespace ember
