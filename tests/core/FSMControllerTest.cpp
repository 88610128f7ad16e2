/*
 * Drives a small state machine one step at a time and compares the exact text its hooks leave
 * behind. The machine and its states append to one shared string, so the order of calls across
 * objects is checked as a single value. Transitions either hold unconditionally or answer to a
 * sign, and the tests set the two kinds against each other.
 */
#include "core/FSMController.h"
#include "platform/services/Format.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

int IdOf(const FSMState* state) {
    // Zero stands for no state, so "enter2(0)" means that state 2 was entered from nothing.
    return state ? state->stateId() : 0;
}

struct Machine : FSMController {
    std::string calls;

    void OnStateChange(FSMState* from, FSMState* to) override { calls += Format("{}>{} ", IdOf(from), IdOf(to)); }
    /// The hooks that one step runs.
    std::string Step() {
        // Cleared before the update, so the result holds the hooks of this step alone.
        calls.clear();
        Update(0.1f);
        return calls;
    }
};

struct State : FSMState {
    Machine& machine;
    int id;
    Action onEnter;
    Action onUpdate;

    State(Machine& owner, int number) : FSMState(owner), machine(owner), id(number) {}
    int stateId() const override { return id; }
    void OnEnter(FSMState* from) override {
        machine.calls += Format("enter{}({}) ", id, IdOf(from));
        Call(onEnter);
    }
    void Update(float) override {
        machine.calls += Format("update{} ", id);
        Call(onUpdate);
    }
    void OnExit(FSMState* to) override { machine.calls += Format("exit{}({}) ", id, IdOf(to)); }
};

struct OnSign : FSMTransition {
    using FSMTransition::FSMTransition;
    // A sign is the id of the wanted state: InputSign(3) fits a transition that leads to state 3.
    bool MeetSign(int sign) const override { return sign == toState()->stateId(); }
};

struct Always : FSMTransition {
    using FSMTransition::FSMTransition;
    bool Meet() const override { return true; }
};

class StateMachine : public WorldTest {
protected:
    // Must be declared before the states, whose initialisers make them through it. State one is
    // made first, and the machine starts there unless a test sets another default.
    Machine m;
    State* one = m.MakeState<State>(m, 1);
    State* two = m.MakeState<State>(m, 2);
    State* three = m.MakeState<State>(m, 3);
};

TEST_F(StateMachine, TheFirstStepOnlyEntersAndAChangeRunsItsHooksInOrder) {
    m.SetDefaultState(two);
    // Both transitions are met at once; the one added first wins, so state 3 is entered.
    two->AddTransition<Always>(three);
    two->AddTransition<Always>(one);
    EXPECT_EQ(m.Step(), "enter2(0) 0>2 ");
    EXPECT_EQ(m.Step(), "update2 exit2(3) enter3(2) 2>3 ");
    EXPECT_EQ(m.sign(), 0);
}

TEST_F(StateMachine, ASignWaitsForAStateThatTakesItAndBeatsConditions) {
    one->AddTransition<Always>(two);
    two->AddTransition<Always>(one);
    two->AddTransition<OnSign>(three);
    m.InputSign(3);
    m.Step();
    // State one has no transition for sign 3, so its condition leads to two and the sign is kept.
    // In the third step two's condition was added first, yet the sign takes the machine to three.
    m.Step();
    EXPECT_EQ(m.curState(), two);
    EXPECT_EQ(m.sign(), 3);
    m.Step();
    EXPECT_EQ(m.curState(), three);
    EXPECT_EQ(m.sign(), FSMController::SignNone);
}

TEST_F(StateMachine, ASignForTheCurrentStateIsConsumedAndEndsTheStep) {
    one->AddTransition<OnSign>(one);
    one->AddTransition<Always>(two);
    m.Step();
    m.InputSign(1);
    // No exit or enter follows, and the transition to two is not taken although its condition
    // holds.
    EXPECT_EQ(m.Step(), "update1 ");
    EXPECT_EQ(m.sign(), FSMController::SignNone);
}

TEST_F(StateMachine, ASignWrittenOnEntrySurvivesOnlyAChangeByCondition) {
    one->AddTransition<Always>(two);
    two->AddTransition<OnSign>(three);
    two->onEnter = [&] { m.InputSign(3); };
    // The third step enters this state by sign 3, and the sign 1 written here is gone when that
    // step ends. The 3 written by two survived because two was entered by condition.
    three->onEnter = [&] { m.InputSign(1); };
    m.Step();
    m.Step();
    m.Step();
    EXPECT_EQ(m.curState(), three);
    EXPECT_EQ(m.sign(), FSMController::SignNone);
}

TEST_F(StateMachine, AStateMayChangeOrDeleteItsMachineWhileItUpdates) {
    // The second step updates one, which moves to two, and still follows two's transition, so it
    // ends in three.
    one->onUpdate = [&] { m.SetCurState(two); };
    two->AddTransition<Always>(three);
    three->onUpdate = [&] { m.Delete(); };
    three->AddTransition<Always>(one);
    m.Step();
    m.Step();
    EXPECT_EQ(m.curState(), three);
    // After the deletion the met transition to one is not followed, and a later step runs no
    // hooks.
    EXPECT_EQ(m.Step(), "update3 ");
    EXPECT_EQ(m.Step(), "");
}

TEST_F(StateMachine, MistakesAreLoggedAndChangeNothing) {
    Machine other;
    // Belongs to another machine, so m cannot find it; one stays current through all three
    // mistakes.
    State stranger(other, 9);
    m.Step();
    m.SetCurState(&stranger);
    m.SetCurState(nullptr);
    one->AddTransition<Always>(one, nullptr);
    EXPECT_EQ(m.Step(), "update1 ");
    EXPECT_EQ(Logged("cannot find state:9"), 1);
    EXPECT_EQ(Logged("DoTransition targetState == null "), 1);
    EXPECT_EQ(Logged("toState == null"), 1);
}

}  // namespace
}  // namespace ember
