/*
 * Runs a character's states on the level clock and lets the any-state interrupt them. Each frame
 * the base machine updates first, then the any-state's transitions are tested and may replace the
 * state it settled on. States reach their role and clock through the machine that owns them, so
 * those accessors need a PlayerActionFSM behind them.
 */
#include "level/roles/PlayerActionFSM.h"

#include "core/GameDebug.h"
#include "level/battle/BattleController.h"
#include "level/roles/RoleEntity.h"
#include "platform/content/TypeInfo.h"

#include <stdexcept>

namespace ember {

PlayerActionFSM* ActionState::actionFSM() const {
    return dynamic_cast<PlayerActionFSM*>(controller());
}

// Turns a missing or foreign machine into an exception, so role and battleContoller never work
// through a null machine.
const PlayerActionFSM& ActionState::machine() const {
    if (const PlayerActionFSM* owner = actionFSM())
        return *owner;
    throw std::logic_error("an action state belongs to no PlayerActionFSM");
}

RoleEntity& ActionState::role() const {
    return *machine().role();
}

Ref<BattleController> ActionState::battleContoller() const {
    return machine().battleContoller();
}

float ActionState::curTime() const {
    return battleContoller()->time() - m_BeginTime;
}

void ActionState::OnEnter(FSMState*) {
    m_BeginTime = battleContoller()->time();
}

void AnyState::OnExit(FSMState* nextState) {
    GameDebug::Log("any  准备进入 : " + (nextState ? TypeName(typeid(*nextState)) : ""));
}

float ProgressAction::progress() const {
    // A length of zero or less counts as finished at once, which also avoids the division. With a
    // length of 0.2, 0.05 seconds give 0.25, and anything past 0.2 stays at 1.
    return m_TotalTime > 0 ? std::min(curTime() / m_TotalTime, 1.0f) : 1;
}

void ProgressAction::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    // An override of OnEnter must call this one, or OnExecute would not run on a second visit.
    m_HasExecuted = false;
}

void ProgressAction::Update(float deltaTime) {
    // Frames rarely land on the exact moment, hence the >=. With a moment of 0.1 and frames at
    // 0.09 and 0.12, OnExecute runs at 0.12 and the flag stops it afterwards.
    if (!m_HasExecuted && curTime() >= m_ExecuteTime) {
        m_HasExecuted = true;
        OnExecute();
    }
    _Update(deltaTime);
}

// The any-state is made before the role and the controller are stored, so its constructor must not
// ask for them.
PlayerActionFSM::PlayerActionFSM(Ref<BattleController> battleController, RoleEntity& role)
    : m_AnyState(AddAction<AnyState>()), m_Role(role), m_BattleController(battleController) {}

void PlayerActionFSM::_Update(float deltaTime) {
    FSMController::_Update(deltaTime);
    // A bare machine has no any-state, and one that has not started has no state to interrupt.
    if (!m_AnyState || !curState())
        return;
    const FSMTransition* transition = m_AnyState->CheckSign(sign());
    if (!transition)
        transition = m_AnyState->CheckTransition();
    if (transition)
        Follow(*transition);
}

void PlayerActionFSM::_LateUpdate(float deltaTime) {
    if (auto* action = dynamic_cast<ActionState*>(curState()))
        action->LateUpdate(deltaTime);
}

void PlayerActionFSM::OnStateChange(FSMState*, FSMState* curAction) {
    // Without the reset, the same sign would match again on the next frame and could restart the
    // action. Other states leave the sign standing.
    if (dynamic_cast<ProgressAction*>(curAction))
        ResetSign();
}

}  // namespace ember
