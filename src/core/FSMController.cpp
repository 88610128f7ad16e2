/*
 * Steps a state machine whose states own their outgoing transitions. A step updates the current
 * state, then follows a transition that takes the pending sign or, failing that, one whose
 * condition holds. SetCurState makes the change and calls OnExit, OnEnter and OnStateChange in
 * that order. With no current state, a step only enters the default state or the first one added.
 */
#include "core/FSMController.h"

#include "core/GameDebug.h"

#include <algorithm>

namespace ember {

void FSMTransition::Init(FSMState* fromState, FSMState* toState) {
    m_FromState = fromState;
    m_ToState = toState;
    if (const FSMState* known = fromState ? fromState : toState)
        m_Controller = known->controller();
    else
        GameDebug::LogError("fromState == null && toState == null");
}

FSMState::FSMState(FSMController& controller) : m_Controller(&controller) {
    controller.AddState(this);
}

void FSMState::AddTransition(std::unique_ptr<FSMTransition> transition) {
    if (!transition->toState())
        return GameDebug::LogError("toState == null");
    // The state it is added to becomes its source, whatever it was built with.
    transition->m_FromState = this;
    m_Transitions.push_back(std::move(transition));
}

FSMTransition* FSMState::CheckSign(int sign) const {
    const auto found = std::ranges::find_if(m_Transitions, [sign](const auto& way) { return way->MeetSign(sign); });
    return found != m_Transitions.end() ? found->get() : nullptr;
}

FSMTransition* FSMState::CheckTransition() const {
    const auto found = std::ranges::find_if(m_Transitions, &FSMTransition::Meet);
    return found != m_Transitions.end() ? found->get() : nullptr;
}

void FSMController::Update(float deltaTime) {
    _Update(deltaTime);
    _LateUpdate(deltaTime);
}

void FSMController::_Update(float deltaTime) {
    if (!m_CurState) {
        if (!m_AllStates.empty())
            SetCurState(defaultState ? defaultState : m_AllStates.front());
        return;
    }

    m_CurState->Update(deltaTime);
    // The state's own Update may have called Delete, which leaves no current state to ask.
    if (!m_CurState)
        return;
    if (const FSMTransition* signalled = m_CurState->CheckSign(m_Sign)) {
        Follow(*signalled);
        // Taking a sign uses it up, even when the target is the current state and Follow changes
        // nothing.
        ResetSign();
    } else if (const FSMTransition* met = m_CurState->CheckTransition()) {
        Follow(*met);
    }
}

void FSMController::Follow(const FSMTransition& transition) {
    if (transition.toState() != m_CurState)
        SetCurState(transition.toState());
}

void FSMController::SetCurState(FSMState* targetState) {
    if (!targetState)
        return GameDebug::LogError("DoTransition targetState == null ");
    if (std::ranges::find(m_AllStates, targetState) == m_AllStates.end())
        return GameDebug::LogError(Format("cannot find state:{0}", targetState->stateId()));

    FSMState* previous = m_CurState;
    if (previous)
        previous->OnExit(targetState);
    // Set between the two calls, so curState() still gives the old state in OnExit and already the
    // new one in OnEnter.
    m_CurState = targetState;
    targetState->OnEnter(previous);
    OnStateChange(previous, targetState);
}

// The owned states are not destroyed here, so a state that calls this can finish its own method.
// They go with the machine.
void FSMController::Delete() {
    m_AllStates.clear();
    m_CurState = defaultState = nullptr;
}

}  // namespace ember
