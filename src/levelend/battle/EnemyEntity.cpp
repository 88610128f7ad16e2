/*
 * Gives the enemies their shared footing: layer, movement by velocity, range check and death.
 * Subclasses fill m_MoveVec and the target, and the physics step passes the movement on to the
 * body. The die state makes the body passable, reports to onDie and then adds the score.
 */
#include "levelend/battle/EnemyEntity.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/ResourceManager.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleDataConfig.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

constexpr float kBodyLingerTime = 3;
constexpr float kDeathVolume = 0.4f;

}  // namespace

void EnemyEntity::Describe(Fields<EnemyEntity>& fields) {
    fields.Inherit<RoleEntity>();
    fields.Add("checkRange", &EnemyEntity::checkRange);
    fields.Require("headPos", &EnemyEntity::headPos);
}
REGISTER_COMPONENT(EnemyEntity);
REGISTER_COMPONENT(ShootPos);
REGISTER_COMPONENT(EnemyShield);

Ref<MBattleController> EnemyEntity::MBattleController() const {
    return CachedInParents(m_MBattleController);
}

void EnemyEntity::OnStart() {
    // The `ember::` is needed because the member function of the same name hides the class.
    object().setLayer(ember::MBattleController::layerEnemy());
}

void EnemyEntity::OnPhysicsStep() {
    // A zero m_MoveVec is written too, which is what brings a moving body to a halt.
    if (dead() || !m_Rigidbody || m_Rigidbody->velocity() == m_MoveVec)
        return;
    // The by-hit state drives the body itself.
    if (!IsInAction(ActionStateType::byHit))
        m_Rigidbody->setVelocity(m_MoveVec);
}

bool EnemyEntity::IsPlayerInRange() const {
    const Player& player = *MBattleController()->me();
    // A player on foot is not noticed, however near. At a range of 6, a rider at exactly 6 is
    // still outside.
    return player.giant() && GetDistance(player.transform().position()) < checkRange;
}

void EnemyEntity::FocusToTarget() {
    FocusTo(MBattleController()->me()->transform().position() + kForward, true);
}

void ActionStateEnemyDie::OnEnter(FSMState* preState) {
    ActionStateDie::OnEnter(preState);
    const Ref enemy = dynamic_cast<EnemyEntity&>(role());
    // As a trigger the body no longer blocks others, and being kinematic keeps it from falling
    // while it lingers.
    enemy->capsuleCollider()->setIsTrigger(true);
    enemy->rigidbody()->setIsKinematic(true);
    SpawnEffect(ResourceManager::hitFXCommon, enemy->transform().parent(), enemy->headPos->position());
    AudioController::instance().PlayBattleSound(Audio::sound_hit, enemy->transform().position(), kDeathVolume);
    DoActionDelay::DelayAction(kBodyLingerTime, [enemy] { SetActive(enemy, false); });
    // The handlers run before the score is added, so one that reads the score does not yet see
    // this kill.
    Call(enemy->onDie, *enemy);
    const MBattleController& level = *enemy->MBattleController();
    level.me()->score += level.MBattleDataConfig()->killEnemyScore;
}

}  // namespace ember
