#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class FSMController;
class FSMState;

/// A way from one state to another, taken on a sign or on a condition. A subclass overrides one of the two tests.
class FSMTransition {
public:
    FSMTransition() = default;
    explicit FSMTransition(FSMState* toState) : FSMTransition(nullptr, toState) {}
    FSMTransition(FSMState* fromState, FSMState* toState) { Init(fromState, toState); }
    virtual ~FSMTransition() = default;

    void Init(FSMState* fromState, FSMState* toState);

    FSMController* controller() const { return m_Controller; }
    FSMState* fromState() const { return m_FromState; }
    virtual FSMState* toState() const { return m_ToState; }
    virtual bool Meet() const { return false; }
    virtual bool MeetSign(int /*sign*/) const { return false; }

private:
    friend class FSMState;

    FSMState* m_FromState = nullptr;
    FSMState* m_ToState = nullptr;
    FSMController* m_Controller = nullptr;
};

/// A state and the transitions that lead out of it.
class FSMState {
public:
    FSMState() = default;
    /// Adds the state to that machine.
    explicit FSMState(FSMController& controller);
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    virtual int stateId() const = 0;
    /// preState is null on the machine's first entry.
    virtual void OnEnter(FSMState* /*preState*/) {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnExit(FSMState* /*nextState*/) {}

    /// One with no target is logged and dropped.
    void AddTransition(std::unique_ptr<FSMTransition> transition);
    template <class T, class... Args>
    void AddTransition(Args&&... args) {
        AddTransition(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// The first transition, in the order added, that takes this sign; null when none does.
    FSMTransition* CheckSign(int sign) const;
    /// The first whose condition holds.
    FSMTransition* CheckTransition() const;

    FSMController* controller() const { return m_Controller; }
    const std::vector<std::unique_ptr<FSMTransition>>& transitions() const { return m_Transitions; }

private:
    FSMController* m_Controller = nullptr;
    std::vector<std::unique_ptr<FSMTransition>> m_Transitions;
};

/// A finite state machine that its owner steps once a frame.
///
///     auto* idle = machine.MakeState<Idle>(machine);
///     auto* run = machine.MakeState<Run>(machine);
///     idle->AddTransition<Idle2Run>(idle, run);
class FSMController {
public:
    static constexpr int SignNone = -1;

    FSMState* defaultState = nullptr;  ///< Entered by the first step; when null, the first state added is.

    FSMController() = default;
    virtual ~FSMController() = default;
    FSMController(const FSMController&) = delete;
    FSMController& operator=(const FSMController&) = delete;

    /// Makes a state that lives as long as this machine. It is the state's constructor that adds it.
    template <class T, class... Args>
    T* MakeState(Args&&... args) {
        auto state = std::make_unique<T>(std::forward<Args>(args)...);
        T* made = state.get();
        m_OwnedStates.push_back(std::move(state));
        return made;
    }
    void AddState(FSMState* fSMState) { m_AllStates.push_back(fSMState); }
    void SetDefaultState(FSMState* state) { defaultState = state; }

    void Update(float deltaTime);
    /// The sign stays pending until a transition of the current state takes it, or it is reset.
    void InputSign(int sign, std::string_view /*logName*/ = "") { m_Sign = sign; }
    void ResetSign() { m_Sign = SignNone; }
    /// Forces a change, even to the current state. A state that was not added is logged and refused.
    void SetCurState(FSMState* targetState);
    /// Forgets every state, so that steps do nothing. A state may call it.
    void Delete();

    const std::vector<FSMState*>& allStates() const { return m_AllStates; }
    FSMState* curState() const { return m_CurState; }
    int sign() const { return m_Sign; }

protected:
    virtual void _Update(float deltaTime);
    virtual void _LateUpdate(float /*deltaTime*/) {}
    virtual void OnStateChange(FSMState* /*preState*/, FSMState* /*curAction*/) {}

    /// Changes to the transition's target, unless that is the current state.
    void Follow(const FSMTransition& transition);

private:
    std::vector<std::unique_ptr<FSMState>> m_OwnedStates;
    std::vector<FSMState*> m_AllStates;
    FSMState* m_CurState = nullptr;
    int m_Sign = 0;  ///< No state has the id 0, so nothing matches before the first sign.
};

}  // namespace ember
