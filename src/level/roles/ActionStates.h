#pragma once

#include "level/roles/PlayerActionFSM.h"

// The states that several kinds of character share.
namespace ember {

class ActionStateIdle : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return ActionStateType::idle; }
    void OnEnter(FSMState* preState) override;
    void OnExit(FSMState* nextState) override;
};

/// Turns a role that is walked by the joystick toward where it goes.
class ActionStateRun : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return ActionStateType::run; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;
};

/// Throws the role backward, with a force that fades frame by frame.
class ActionStateByHit : public ProgressAction {
public:
    static constexpr float byHitTime = 0.5f;

    float hitForce = 10;

    explicit ActionStateByHit(FSMController& machine) : ProgressAction(machine, byHitTime, 0) {}
    int stateId() const override { return ActionStateType::byHit; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;

private:
    float m_CurForce = 0;
};

class ActionStateAttack : public ProgressAction {
public:
    static constexpr float normalActionTime = 0.2f;
    static constexpr float execuateTime = 0.1f;

    explicit ActionStateAttack(FSMController& machine) : ProgressAction(machine, normalActionTime, execuateTime) {}
    int stateId() const override { return ActionStateType::attack; }
    void OnEnter(FSMState* preState) override;
};

class ActionStateDie : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return ActionStateType::die; }
    void OnEnter(FSMState* preState) override;
};

/// Wins the level. For any role but the level's player it does nothing.
class ActionStateWin : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return MActionStateType::win; }
    void OnEnter(FSMState* preState) override;
};

}  // namespace ember
