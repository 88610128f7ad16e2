/*
 * Builds the normal enemy's state machine and carries out its attack and death. The machine starts
 * in idle, goes to attack and back, and can turn to die through the any state. Entering die
 * settles the score, sets the body alight if the player is molten hot, and then hands it to the
 * physics with a push.
 */
#include "level/enemies/EnemyRunnerStates.h"

#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/enemies/NormalEnemy.h"
#include "level/player/Player.h"
#include "level/roles/RagdollCtrl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kStrikeProgress = 0.35f;
constexpr int kKillScore = 10;
const Vec3 kKnockBack{9, 4.5f, 27};
const Vec3 kChest{0, 1.3f, 0};

}  // namespace

std::unique_ptr<PlayerActionFSM> NormalEnemy::InitEnemyActionFSM(Ref<BattleController> battleController,
                                                                 NormalEnemy& role) {
    auto machine = std::make_unique<PlayerActionFSM>(battleController, role);
    auto* idle = machine->AddAction<ActionStateIdle>();
    auto* attack = machine->MakeState<ActionStateEnemyAttack>(*machine, role.attackTime);
    auto* die = machine->AddAction<ActionStateEnemyRunnerDie>();

    // Hung on the any state, death needs no separate transition out of idle and attack.
    machine->anyState()->AddTransition<Any2DieTransition>(die);
    idle->AddTransition<Any2AttackTransition>(attack);
    die->AddTransition<Die2IdleTransition>(die, idle);
    attack->AddTransition<EnemyAttack2IdleTransition>(attack, idle);
    machine->SetDefaultState(idle);
    return machine;
}

ActionStateEnemyAttack::ActionStateEnemyAttack(FSMController& machine, float attackTime)
    : ProgressAction(machine, attackTime, attackTime * kStrikeProgress) {}

void ActionStateEnemyAttack::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    role().SetAnimatorTrigger("Attack");
}

void ActionStateEnemyRunnerDie::OnEnter(FSMState* preState) {
    ActionStateDie::OnEnter(preState);
    // A cast to a reference throws when it fails, so this state may only be given to an
    // EnemyRunner.
    auto& enemy = dynamic_cast<EnemyRunner&>(role());
    // The result is not needed: an enemy already paid for earns nothing more here, yet is still
    // thrown back.
    enemy.Defeat(kKillScore);
    if (const Ref<RagdollCtrl> ragdoll = enemy.ragdollCtrl(); ragdoll && enemy.mBattleController()->me()->hotMolten())
        enemy.ShowFire(ragdoll->rigidsParent->GetAllInChildren<RigidBody>());

    // A kinematic body does not answer to impulses, so the enemy's own body is released before the
    // push below.
    enemy.rigidbody()->setIsKinematic(false);
    // The colliders change layer so that rays which leave this layer out pass through the fallen
    // body.
    for (const Ref<Collider>& collider : enemy.GetAllInChildren<Collider>())
        collider->object().setLayer(BattleController::layerIgnoreRaycast());
    for (const Ref<RigidBody>& body : enemy.GetAllInChildren<RigidBody>())
        body->AddImpulse(kKnockBack);
    SpawnEffect(GameResourceManager::hitBloodFX, nullptr, enemy.transform().position() + kChest);
}

}  // namespace ember
