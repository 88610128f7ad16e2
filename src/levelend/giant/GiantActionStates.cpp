/*
 * Wires the giant's action machine and defines its attack and death. A request made through Giant
 * becomes a sign that leads from running into the attack state, which picks a limb on entry, opens
 * the hit volumes in OnExecute() and closes them on exit. Giant::attackQueue ties these steps
 * together, as it names the limb throughout one blow. Death hands over to GiantBase, then
 * schedules the end of the level.
 */
#include "levelend/giant/GiantActionStates.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ActionTransition.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantAttackTrigger.h"
#include "levelend/giant/GiantBase.h"
#include "levelend/giant/PartAnim.h"
#include "levelend/giant/PartObj.h"

namespace ember {
namespace {

constexpr float kAttackTime = 2;
constexpr float kExecuteTime = 1;
constexpr float kFollowThroughTime = 0.5f;
constexpr float kDeathToWinTime = 4;

struct Limb {
    BodyPart bodyPart;
    const char* trigger;
};

// Picks by remainder: OnEnter() raises the count from 0 to 1 before asking, so a ride opens with
// the left arm, then come the right arm (2) and the head (3 % 3 = 0).
const Limb& AttackingLimb(const Giant& giant) {
    static constexpr Limb kLimbs[] = {
        {BodyPart::Head, "AttackHead"}, {BodyPart::LeftArm, "AttackLeft"}, {BodyPart::RightArm, "AttackRight"}};
    return kLimbs[giant.attackQueue % std::ssize(kLimbs)];
}

}  // namespace

std::unique_ptr<PlayerActionFSM> Giant::InitGiantActionFSM(Ref<BattleController> battleController, Giant& role) {
    auto machine = std::make_unique<PlayerActionFSM>(battleController, role);
    auto* idle = machine->AddAction<ActionStateIdle>();
    auto* run = machine->AddAction<ActionStateGiantRun>();
    auto* attack = machine->AddAction<ActionStateGiantAttack>();
    auto* die = machine->AddAction<ActionStateGiantDie>();
    auto* win = machine->AddAction<ActionStateWin>();

    idle->AddTransition<Idle2RunTransition>(idle, run);
    run->AddTransition<Run2IdleTransition>(run, idle);
    // An attack starts from running and also ends there; a giant without steering then drops to
    // idle through the run's own transition.
    run->AddTransition<SignTransition>(ActionStateType::attack, attack);
    attack->AddTransition<ProgressActionTransition>(attack, run);
    // Death and victory hang on the any-state, so they can cut a blow short.
    machine->anyState()->AddTransition<Any2DieTransition>(die);
    machine->anyState()->AddTransition<SignTransition>(MActionStateType::win, win);
    machine->SetDefaultState(idle);
    return machine;
}

ActionStateGiantAttack::ActionStateGiantAttack(FSMController& machine)
    : ProgressAction(machine, kAttackTime, kExecuteTime) {}

Giant& ActionStateGiantAttack::giant() const {
    return dynamic_cast<Giant&>(role());
}

Ref<PartObj> ActionStateGiantAttack::limbModel() const {
    const Ref<AssemblerCtrl> assembler = giant().assembler();
    return assembler ? assembler->GetItemModelWithBodyPart(AttackingLimb(giant()).bodyPart) : nullptr;
}

void ActionStateGiantAttack::EnableHitVolumes(bool enable) const {
    for (const Ref<GiantAttackTrigger>& volume : giant().attackTriggers())
        volume->enableAttack = enable;
}

void ActionStateGiantAttack::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    Giant& attacker = giant();
    GameDebug::LogError(Format("giant attack:{0} enter queue:{1}", Time::time(), attacker.attackQueue));
    // Must come before AttackingLimb() and limbModel(). The count then stays put, so OnExecute()
    // and OnExit() reach the same limb.
    ++attacker.attackQueue;
    const Limb& limb = AttackingLimb(attacker);
    attacker.SetAnimatorTrigger(limb.trigger);
    const Ref<PartObj> model = limbModel();
    if (model)
        model->OnAttack();

    // A blow is plain when the limb wears no item, when there is no assembler, or when a wall is
    // the target, whatever the limb wears. A plain blow uses animation 0 and sets "AttackEnd" at
    // once; others get it after OnExecute().
    const bool plainBlow = attacker.GetPartId(limb.bodyPart) < 1 || !attacker.assembler() || attacker.curWall;
    const Ref<PartAnim> partAnim = model && !plainBlow ? model->partAnim() : nullptr;
    attacker.SetAnimatorFloat("AttackAnim", partAnim ? partAnim->attackAnim : 0);
    attacker.SetAnimatorBool("AttackEnd", plainBlow);
}

void ActionStateGiantAttack::Update(float deltaTime) {
    ProgressAction::Update(deltaTime);
    role().FocusTo(role().transform().position() + Normalized(role().ctrlMoveVec()), true);
}

void ActionStateGiantAttack::OnExecute() {
    EnableHitVolumes(true);
    if (const Ref<PartObj> model = limbModel())
        model->OnExecute();
    // The giant may be gone half a second later, so the callback holds a reference of its own and
    // checks it.
    DoActionDelay::DelayAction(kFollowThroughTime, [attacker = Ref(giant())] {
        if (attacker)
            attacker->SetAnimatorBool("AttackEnd", true);
    });
}

// Also undoes what an interrupted blow left open. Clearing curWall matters most: while it is set,
// Giant::Attack() turns down requests.
void ActionStateGiantAttack::OnExit(FSMState*) {
    EnableHitVolumes(false);
    if (const Ref<PartObj> model = limbModel())
        model->OnAttackEnd();
    giant().StopMove();
    giant().curWall = nullptr;
    giant().setCurTarget(nullptr);
}

void ActionStateGiantDie::OnEnter(FSMState* preState) {
    ActionStateDie::OnEnter(preState);
    auto& giant = dynamic_cast<Giant&>(role());
    giant.giantBase()->OnGiantDie();
    // A giant without a rider finds the level among its parents instead; one of the two ways must
    // succeed, as the result is used at once.
    const Ref<MBattleController> level =
        giant.player() ? giant.player()->mBattleController() : giant.GetInParents<MBattleController>();
    DoActionDelay::DelayAction(kDeathToWinTime, level->Bind(&MBattleController::Win));
}

}  // namespace ember
