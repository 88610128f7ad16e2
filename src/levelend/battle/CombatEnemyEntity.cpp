/*
 * Runs a melee enemy through a state machine of idling, approaching, striking, being hit and
 * dying. Touching a giant sets the target and signals an attack; the attack state then turns to
 * the player, and OnExecute deals the damage if the giant is still in reach. Incoming damage is
 * applied at once, but its visible reaction waits. The m_TriggeredAttack flag links the parts:
 * once an attack has begun, it holds back walking and ends the approach.
 */
#include "levelend/battle/CombatEnemyEntity.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ActionTransition.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Slider.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kReactionDelay = 0.5f;
constexpr int kLookOutFrames = 10;
constexpr float kReachTolerance = 0.1f;
constexpr float kBlowVolume = 0.5f;
constexpr float kBlowEffectHeight = 5;

// The cast throws std::bad_cast for another kind of role, so the states that use it belong in a
// CombatEnemyEntity's machine alone.
CombatEnemyEntity& FighterOf(const ActionState& state) {
    return dynamic_cast<CombatEnemyEntity&>(state.role());
}

}  // namespace

void CombatEnemyEntity::Describe(Fields<CombatEnemyEntity>& fields) {
    fields.Inherit<EnemyEntity>();
    fields.Add("attackDistance", &CombatEnemyEntity::attackDistance);
    fields.Add("damage", &CombatEnemyEntity::damage);
    fields.Add("hpProgess", &CombatEnemyEntity::hpProgess);
    fields.Add("attackInterval", &CombatEnemyEntity::attackInterval);
}
REGISTER_COMPONENT(CombatEnemyEntity);

void CombatEnemyEntity::OnStart() {
    EnemyEntity::OnStart();
    Init();
}

void CombatEnemyEntity::Init() {
    // The machine is built in OnStart, by way of this method, so signs can be given only after the
    // start.
    m_ActionFSMSystem = InitCombatEnemyActionFSM(battleController(), *this);
    if (hpProgess) {
        hpProgess->setMaxValue(float(maxHp));
        hpProgess->setValue(float(hp()));
    }
}

std::unique_ptr<PlayerActionFSM> CombatEnemyEntity::InitCombatEnemyActionFSM(Ref<BattleController> battleController,
                                                                             CombatEnemyEntity& role) {
    auto machine = std::make_unique<PlayerActionFSM>(battleController, role);
    auto* idle = machine->AddAction<AcionStateCombatEnemyIdle>();
    auto* approach = machine->AddAction<AcionStateCombatEnemyGotoAttack>();
    auto* attack = machine->AddAction<ActionStateCombatEnemyAttack>();
    auto* hit = machine->AddAction<ActionStateByHit>();
    auto* die = machine->AddAction<ActionStateEnemyDie>();

    // Death and being hit hang on the any-state, so they can interrupt an approach or an attack.
    // The other transitions start from one particular state.
    machine->anyState()->AddTransition<Any2DieTransition>(die);
    machine->anyState()->AddTransition<Any2ByHitTransition>(hit);
    // An attack can begin from idle or from the approach. Being hit and attacking both lead back
    // to idle, so a new approach is decided there again.
    idle->AddTransition<SignTransition>(MActionStateType::gotoAttack, approach);
    idle->AddTransition<Any2AttackTransition>(attack);
    approach->AddTransition<SignTransition>(ActionStateType::idle, idle);
    approach->AddTransition<Any2AttackTransition>(attack);
    hit->AddTransition<ProgressActionTransition>(hit, idle);
    die->AddTransition<Die2IdleTransition>(die, idle);
    attack->AddTransition<ProgressActionTransition>(attack, idle);
    machine->SetDefaultState(idle);
    return machine;
}

void CombatEnemyEntity::OnPhysicsStep() {
    EnemyEntity::OnPhysicsStep();
    // The direction is normalized, so the length of m_MoveVec does not matter here: (0,0,5) at
    // speed 2 moves 0.04 units in a 0.02 s step. The zero test comes first because a zero vector
    // has no direction.
    if (m_MoveVec != Vec3(0) && !battleController()->gameEnd() && !dead() && !m_TriggeredAttack)
        transform().Translate(Normalized(m_MoveVec) * speed() * Time::deltaTime());
}

void CombatEnemyEntity::OnTouchStay(Collider& other) {
    // With an interval of 4, an attack at 10 s allows the next from 14 s on. The clock starts at
    // 0, so the first 4 s pass without a blow.
    if (Time::time() - m_LastAttackTime < attackInterval)
        return;
    const Ref<Giant> giant = other.Get<Giant>();
    if (!giant || giant->dead() || IsInAction(ActionStateType::byHit))
        return;
    // The time is stored only after all tests have passed, so other colliders, a dead giant or a
    // moment in the by-hit state do not use up the interval.
    m_LastAttackTime = Time::time();
    Attack(giant->player());
}

void CombatEnemyEntity::GotoAttack() {
    const Player& player = *MBattleController()->me();
    if (!player.dead() && !player.joystick)
        InputActionSign(MActionStateType::gotoAttack);
}

void CombatEnemyEntity::Attack(Ref<Player> victim) {
    setTarget(victim);
    InputActionSign(ActionStateType::attack);
}

bool CombatEnemyEntity::ReceiveDamage(int amount) {
    EnemyEntity::ReceiveDamage(amount);
    // Half a second later ReactToHit looks at the hit points afresh. An enemy that has died by
    // then gets no by-hit state, but the effect still plays.
    DoActionDelay::DelayAction(kReactionDelay, Bind(&CombatEnemyEntity::ReactToHit));
    return true;
}

void CombatEnemyEntity::ReactToHit() {
    if (!dead()) {
        InputActionSign(ActionStateType::byHit);
        SetAnimatorTrigger("ByHit");
    }
    PlayHitFx(HalfwayToGiant(*MBattleController(), transform().position()));
}

void CombatEnemyEntity::PlayHitFx(const Vec3& position) {
    SpawnEffect(GameResourceManager::hitFxPath, transform().parent(), position);
}

void AcionStateCombatEnemyIdle::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    role().StopMove();
}

void AcionStateCombatEnemyIdle::Update(float) {
    // The frame counter is common to all fighters, so they look out in the same frame; at 60
    // frames a second that is six times a second.
    if (Time::frameCount() % kLookOutFrames != 0 || !battleContoller()->GameStarted())
        return;
    CombatEnemyEntity& fighter = FighterOf(*this);
    // Being in range is not enough: without a target, which Attack sets, the fighter stays idle.
    if (fighter.IsPlayerInRange() && fighter.target() && !fighter.target()->dead())
        fighter.GotoAttack();
}

void AcionStateCombatEnemyGotoAttack::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    role().SetAnimatorBool("Move", true);
}

void AcionStateCombatEnemyGotoAttack::Update(float) {
    CombatEnemyEntity& fighter = FighterOf(*this);
    const Ref<Player> target = fighter.target();
    // A fighter that has attacked before stops on its first update here, whatever the distance.
    if (fighter.triggeredAttack() ||
        (target && fighter.GetDistance(target->transform().position()) <= fighter.attackDistance))
        fighter.StopMove();
}

// Clearing the flag on exit covers all ways out, including a hit or death in mid-walk.
void AcionStateCombatEnemyGotoAttack::OnExit(FSMState*) {
    role().SetAnimatorBool("Move", false);
}

void ActionStateCombatEnemyAttack::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    CombatEnemyEntity& fighter = FighterOf(*this);
    fighter.StopMove();
    fighter.SetAnimatorTrigger("Attack");
    fighter.FocusTo(fighter.MBattleController()->me()->transform().position(), true);
    // Set on entering, not when the blow lands, so an attack that is interrupted counts too.
    fighter.setTriggeredAttack(true);
}

void ActionStateCombatEnemyAttack::OnExecute() {
    const CombatEnemyEntity& fighter = FighterOf(*this);
    // The giant is looked up again at the moment of the blow, since the rider may have left it
    // after the attack began.
    const Ref<Giant> giant = fighter.target() ? fighter.target()->giant() : nullptr;
    if (!giant)
        return;
    const Vec3 from = fighter.transform().position();
    const Vec3 to = giant->transform().position();
    const std::string& name = fighter.object().name();
    // With a reach of 1.5 the limit is 1.6: a giant at 1.58 is struck, and one at 1.7 has got
    // away.
    if (fighter.GetDistance(to) > fighter.attackDistance + kReachTolerance) {
        GameDebug::LogError(name + "失去攻击目标");
        return;
    }
    GameDebug::LogError(Format("{0}攻击{1} 造成伤害：{2}", name, giant->object().name(), fighter.damage));
    giant->ReceiveDamage(fighter.damage);
    AudioController::instance().PlayBattleSound(Audio::sound_damage, from, kBlowVolume);
    // The effect sits halfway between the two and 5 units up: (0,0,0) and (0,0,1.5) give
    // (0,5,0.75).
    SpawnEffect(ResourceManager::hitFXCommon, fighter.transform().parent(),
                (from + to) / 2.0f + kUp * kBlowEffectHeight);
}

}  // namespace ember
