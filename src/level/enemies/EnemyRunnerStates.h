/*
 * Declares the attack and die states of the enemies, and the way from attack back to idle, on top
 * of the shared action states and transitions.
 */
#pragma once

#include "level/roles/ActionStates.h"
#include "level/roles/ActionTransition.h"

namespace ember {

class ActionStateEnemyAttack : public ProgressAction {
public:
    float endActiveProgress = 0.8f;

    ActionStateEnemyAttack(FSMController& machine, float attackTime);
    int stateId() const override { return ActionStateType::attack; }
    void OnEnter(FSMState* preState) override;
};

/// Scores the kill, and throws the enemy back as a ragdoll.
class ActionStateEnemyRunnerDie : public ActionStateDie {
public:
    using ActionStateDie::ActionStateDie;
    void OnEnter(FSMState* preState) override;
};

class EnemyAttack2IdleTransition : public ProgressActionTransition {
public:
    using ProgressActionTransition::ProgressActionTransition;
    // Only the idle sign is accepted here; another attack sign, for example, does not meet this
    // transition.
    bool MeetSign(int sign) const override { return sign == ActionStateType::idle; }
};

}  // namespace ember
