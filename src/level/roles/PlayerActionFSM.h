#pragma once

#include "core/FSMController.h"
#include "level/roles/ActionStateType.h"
#include "platform/scene/Ref.h"

namespace ember {

class BattleController;
class PlayerActionFSM;
class RoleEntity;

/// A state of a character. It measures its time on the level clock.
class ActionState : public FSMState {
public:
    ActionState() = default;
    explicit ActionState(FSMController& machine) : FSMState(machine) {}

    /// Null in a machine of another kind, where the accessors below throw.
    PlayerActionFSM* actionFSM() const;
    RoleEntity& role() const;
    Ref<BattleController> battleContoller() const;
    /// Seconds since it was entered.
    float curTime() const;

    void OnEnter(FSMState* preState) override;
    /// Once a frame, after the machine has settled on its state.
    virtual void LateUpdate(float /*deltaTime*/) {}

    /// Converts a count of frames at 30 a second to another rate.
    static int GetRealFrameCount(int frameCount, int dataCoreFPS) { return dataCoreFPS * frameCount / 30; }

protected:
    float m_BeginTime = 0;

private:
    const PlayerActionFSM& machine() const;
};

/// Holds the transitions that apply in every state. It is never current.
class AnyState : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return -1; }
    void OnExit(FSMState* nextState) override;
};

/// An action of a fixed length, with one moment at which it takes effect.
class ProgressAction : public ActionState {
public:
    /// Both times are seconds from the entry.
    ProgressAction(FSMController& machine, float totalTime, float executeTime)
        : ActionState(machine), m_TotalTime(totalTime), m_ExecuteTime(executeTime) {}

    float totalTime() const { return m_TotalTime; }
    bool hasExecuted() const { return m_HasExecuted; }
    float progress() const;
    bool finished() const { return progress() >= 1; }

    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;

protected:
    /// Once a visit.
    virtual void OnExecute() {}
    virtual void _Update(float /*deltaTime*/) {}

    float m_TotalTime;
    float m_ExecuteTime;
    bool m_HasExecuted = false;
};

/// The state machine of a character. The any-state is its first state, so a builder must set the default state.
///
/// The any-state tests its signs before its conditions, and does not use a sign up; entering a ProgressAction does.
class PlayerActionFSM : public FSMController {
public:
    /// A bare machine, with no role and no any-state.
    PlayerActionFSM() = default;
    PlayerActionFSM(Ref<BattleController> battleController, RoleEntity& role);

    AnyState* anyState() const { return m_AnyState; }
    Ref<RoleEntity> role() const { return m_Role; }
    Ref<BattleController> battleContoller() const { return m_BattleController; }

    /// Makes a state of this machine.
    template <class T>
    T* AddAction() {
        return MakeState<T>(*this);
    }
    /// The first state whose class is exactly T.
    template <class T>
    T* GetAction() const {
        for (FSMState* state : allStates()) {
            if (typeid(*state) == typeid(T))
                return static_cast<T*>(state);
        }
        return nullptr;
    }

protected:
    void _Update(float deltaTime) override;
    void _LateUpdate(float deltaTime) override;
    void OnStateChange(FSMState* preState, FSMState* curAction) override;

private:
    AnyState* m_AnyState = nullptr;
    Ref<RoleEntity> m_Role;
    Ref<BattleController> m_BattleController;
};

}  // namespace ember
