/*
 * Wires the player's actions into one state machine and gives attack, vault and death their
 * effects on the player. Idle and run lead to each other, while attack and vault start from run
 * and return to it once their time is up. Death, win and a hit can cut in from any state, so a
 * state that changes the player has to undo it in OnExit, as the vault does. A hit leads back to
 * idle, but death and win have no way out of their own.
 */
#include "level/player/PlayerActionStates.h"

#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/roles/ActionTransition.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Format.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kAttackTime = 1;
constexpr float kAttackExecuteTime = 0.5f;
constexpr float kVaultTime = 0.6f;
constexpr float kVaultExecuteTime = 0.2f;
// Added to the 0.4 s of reachTopTime this makes 0.6 s, the whole of kVaultTime, so the player
// stays up until the state ends.
constexpr float kVaultHoldTime = 0.2f;
constexpr float kVaultReachLoss = 0.5f;  // How much less high the player gets than the nail reaches.
constexpr float kDropTime = 0.3f;
constexpr float kLyingHeight = 0.08f;

// A role that is not a Player makes the cast throw std::bad_cast.
Player& PlayerOf(const ActionState& state) {
    return dynamic_cast<Player&>(state.role());
}

void DropWeapon(Player& player) {
    Transform& weapon = player.weaponCtrl()->usingWeapon()->transform();
    // Detached first, or the weapon would go on moving with the player while it falls.
    weapon.SetParent(player.transform().parent());
    const Vec3 from = weapon.position();
    QTransformAnim& anim = player.mBattleController()->transformAnim();
    // A player at height 2 leaves the weapon at 0.08, and one who has sunk to -1 leaves it at
    // -0.92.
    anim.MoveTo(weapon, {from.x, std::min(player.transform().position().y, 0.0f) + kLyingHeight, from.z}, kDropTime);
    // The yaw is kept, while pitch and roll go to zero.
    anim.RotateTo(weapon, AngleAxis(weapon.eulerAngles().y, kUp), kDropTime);
}

}  // namespace

std::unique_ptr<PlayerActionFSM> Player::InitPlayerActionFSM(Ref<BattleController> battleController, Player& role) {
    auto machine = std::make_unique<PlayerActionFSM>(battleController, role);
    auto* idle = machine->AddAction<ActionStateIdle>();
    auto* run = machine->AddAction<ActionStateRun>();
    auto* attack = machine->AddAction<ActionStatePlayerAttack>();
    auto* die = machine->AddAction<ActionStatePlayerDie>();
    auto* vault = machine->AddAction<ActionStatePlayerVault>();
    auto* hit = machine->AddAction<ActionStateByHit>();
    auto* win = machine->AddAction<ActionStateWin>();

    machine->anyState()->AddTransition<Any2DieTransition>(die);
    machine->anyState()->AddTransition<SignTransition>(MActionStateType::win, win);
    machine->anyState()->AddTransition<SignTransition>(ActionStateType::byHit, hit);
    idle->AddTransition<Idle2RunTransition>(idle, run);
    run->AddTransition<Run2IdleTransition>(run, idle);
    run->AddTransition<SignTransition>(ActionStateType::attack, attack);
    run->AddTransition<SignTransition>(MActionStateType::vault, vault);
    hit->AddTransition<ProgressActionTransition>(hit, idle);
    vault->AddTransition<ProgressActionTransition>(vault, run);
    attack->AddTransition<ProgressActionTransition>(attack, run);
    machine->SetDefaultState(idle);
    return machine;
}

ActionStatePlayerAttack::ActionStatePlayerAttack(FSMController& machine)
    : ProgressAction(machine, kAttackTime, kAttackExecuteTime) {}

void ActionStatePlayerAttack::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    GameDebug::LogShowy(Format("Player attack:{0}", Time::time()));
}

ActionStatePlayerVault::ActionStatePlayerVault(FSMController& machine)
    : ProgressAction(machine, kVaultTime, kVaultExecuteTime) {}

void ActionStatePlayerVault::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    Player& player = PlayerOf(*this);
    player.SetAnimatorTrigger("Vault");
    GameDebug::LogShowy(Format("Player Vault:{0}", Time::time()));
    const Vec3 position = player.transform().position();
    // The nail's reach along z becomes a world height: a top 3.5 ahead of the player gives 3.
    // There must be a nail, since nailTopPos() is empty without one.
    m_VaultHeight = player.nailTopPos()->position().z - position.z - kVaultReachLoss;
    m_BeginY = position.y;
    m_WidgetOriginalRot = player.widgetTrans->localRotation();
}

void ActionStatePlayerVault::Update(float deltaTime) {
    ProgressAction::Update(deltaTime);
    Player& player = PlayerOf(*this);
    const float time = curTime();
    if (time <= reachTopTime + kVaultHoldTime) {
        Vec3 position = player.transform().position();
        // At 0.2 s the player is half way up. After reachTopTime the ratio passes 1 and Lerp holds
        // the player at the top.
        position.y = Lerp(m_BeginY, m_VaultHeight, time / reachTopTime);
        player.transform().setPosition(position);
        // Left to build up, the fall would drop a long vault short of its wall.
        RigidBody& body = *player.rigidbody();
        body.setVelocity({body.velocity().x, 0, body.velocity().z});
    }
    player.widgetTrans->setLocalRotation(AngleAxis(player.vaultRotateCurve.Evaluate(time / totalTime()), kRight));
}

// Also runs when death, win or a hit cuts the vault short, so the widget does not keep a
// half-turned pose.
void ActionStatePlayerVault::OnExit(FSMState*) {
    Player& player = PlayerOf(*this);
    player.widgetTrans->setLocalRotation(m_WidgetOriginalRot);
    player.setCurMoveSpeed(player.speed());
}

// A weapon in use is dropped in place of the nail. Otherwise the nail falls, unless the level end
// was reached or AddScale has already made it die.
void ActionStatePlayerDie::OnEnter(FSMState* preState) {
    ActionStateDie::OnEnter(preState);
    Player& player = PlayerOf(*this);
    player.mBattleController()->fail = true;
    // What the player held falls too, or it would hang in the air.
    if (player.useWeapon())
        DropWeapon(player);
    else if (!player.achieved && !player.nailCol->dead)
        player.nailCol->Die("");
}

}  // namespace ember
