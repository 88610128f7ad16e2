/*
 * Explodes when it touches the ground and damages the enemies and blocks around it. OnStart makes
 * a separate sphere trigger with the blast radius, OnFrame keeps it on the bomb, and Explode goes
 * through the colliders it has gathered before destroying the bomb.
 */
#include "levelend/giant/Bomb.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/EnemyEntity.h"
#include "levelend/giant/PartObj.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTranslateAnim.h"

namespace ember {
namespace {

constexpr int kEnemyDamage = 100;
constexpr int kWallDamage = 200;
constexpr float kEffectHeight = 0.5f;
constexpr float kVolume = 0.5f;

}  // namespace

void Bomb::Describe(Fields<Bomb>& fields) {
    fields.Add("distance", &Bomb::distance);
}
REGISTER_COMPONENT(Bomb);

void Bomb::OnCreate() {
    m_Rigid = Get<RigidBody>();
}

void Bomb::OnStart() {
    // Made under the bomb's parent, so it neither moves nor goes with the bomb: OnFrame has to
    // carry it along and OnRemove has to destroy it.
    const Ref<SceneObject> blast = SceneObject::Create("Trigger", transform().parent());
    blast->transform().setPosition(transform().position());
    const Ref<SphereCollider> sphere = blast->Add<SphereCollider>();
    sphere->setIsTrigger(true);
    sphere->setRadius(distance);
    m_Trigger = blast->Add<ColliderOverlapChecker>();
    // The mask covers the enemy layer alone, so a block is hit only when its collider is on that
    // layer.
    m_Trigger->checkLayerMask = MBattleController::layerEnemyMask();
}

void Bomb::OnFrame() {
    m_Trigger->transform().setPosition(transform().position());
}

void Bomb::OnRemove() {
    DestroyObject(m_Trigger);
}

QTranslateAnim& Bomb::translateAnim() {
    if (!m_TranslateAnim)
        AddOnce(m_TranslateAnim).setIsRigidBody(false);
    return *m_TranslateAnim;
}

void Bomb::OnTouchBegin(Collider& other) {
    if (other.object().layer() == MBattleController::layerGround())
        Explode();
}

void Bomb::Explode() {
    const Vec3 position = transform().position();
    for (const Ref<Collider>& collider : m_Trigger->overlapColliders()) {
        if (!collider)
            continue;
        // A collider deals out one kind of damage at most: a living enemy takes 100, and otherwise
        // a block takes 200. A dead enemy falls through to the block test.
        if (const Ref<EnemyEntity> enemy = collider->Get<EnemyEntity>(); enemy && !enemy->dead())
            enemy->ReceiveDamage(kEnemyDamage);
        else if (const Ref<BlockEntity2> wall = collider->Get<BlockEntity2>())
            wall->ReceiveAttack(kWallDamage, position);
    }
    // The effect goes under the parent because the bomb itself is destroyed just below.
    SpawnEffect(GameResourceManager::explodeFX, transform().parent(), position + kUp * kEffectHeight);
    AudioController::instance().PlayBattleSound(Audio::sound_explosion, position, kVolume);
    Destroy(object());
    // The host may be empty, and then there is no pulse.
    if (m_Host)
        PulseIfOnLocalPlayer(*m_Host);
}

}  // namespace ember
