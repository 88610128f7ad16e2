/*
 * Supplies the conditions under which a character changes state. Some kinds override Meet and poll
 * the role or the source state; others override MeetSign and answer a requested number. For the
 * any-state, PlayerActionFSM asks the sign kinds first and the polled ones only if no sign
 * matched.
 */
#pragma once

#include "level/roles/PlayerActionFSM.h"
#include "level/roles/RoleEntity.h"

namespace ember {

/// A transition between the states of a character. Each kind is built from its target, or from source and target.
class ActionTransition : public FSMTransition {
public:
    using FSMTransition::FSMTransition;

    // Null when the transition was built from its target alone or the source is no ActionState.
    ActionState* fromAction() const { return dynamic_cast<ActionState*>(fromState()); }
    ActionState* toAction() const { return dynamic_cast<ActionState*>(toState()); }
    // Taken from the target, which both ways of building supply. A target that is no ActionState
    // makes the reference cast throw std::bad_cast.
    RoleEntity& role() const { return dynamic_cast<ActionState&>(*toState()).role(); }
};

/// Leaves a timed action when it has finished.
class ProgressActionTransition : public ActionTransition {
public:
    // Demanding a ProgressAction as the source is what makes the static_cast in Meet valid.
    ProgressActionTransition(ProgressAction* source, FSMState* target) : ActionTransition(source, target) {}
    bool Meet() const override { return static_cast<ProgressAction*>(fromState())->finished(); }
};

class SignTransition : public ActionTransition {
public:
    SignTransition(int sign, FSMState* target) : ActionTransition(target), m_Sign(sign) {}
    bool MeetSign(int sign) const override { return sign == m_Sign; }

private:
    int m_Sign;
};

class Any2DieTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    bool Meet() const override { return role().dead(); }
};

class Die2IdleTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    bool Meet() const override { return !role().dead(); }
};

class Any2ByHitTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    // Signs are tested before conditions, so without the check for death a hit on a dead role
    // would be chosen ahead of Any2DieTransition.
    bool MeetSign(int sign) const override { return sign == ActionStateType::byHit && !role().dead(); }
};

class Any2AttackTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    bool MeetSign(int sign) const override { return sign == ActionStateType::attack; }
};

class Idle2RunTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    // The exact opposite of the test in Run2IdleTransition, so the two never hold at once. A
    // vector of (0.3, 0, 0.4) has a squared length of 0.25 and starts the run; only a zero vector
    // ends it.
    bool Meet() const override { return LengthSquared(role().ctrlMoveVec()) > 0; }
};

class Run2IdleTransition : public ActionTransition {
public:
    using ActionTransition::ActionTransition;
    bool Meet() const override { return LengthSquared(role().ctrlMoveVec()) <= 0; }
};

}  // namespace ember
