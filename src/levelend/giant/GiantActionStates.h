#pragma once

#include "level/roles/ActionStates.h"

namespace ember {

class Giant;
class PartObj;

/// Turns the giant toward where it goes.
class ActionStateGiantRun : public ActionStateRun {
public:
    float moveAnimSpeedFactor = 15;

    using ActionStateRun::ActionStateRun;
};

/// A blow with the left arm, the right arm and the head in turn. The rider goes on steering.
class ActionStateGiantAttack : public ProgressAction {
public:
    explicit ActionStateGiantAttack(FSMController& machine);
    int stateId() const override { return ActionStateType::attack; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;
    void OnExit(FSMState* nextState) override;

private:
    void OnExecute() override;
    Giant& giant() const;
    /// What the attacking limb wears, or its bare model; may be empty.
    Ref<PartObj> limbModel() const;
    void EnableHitVolumes(bool enable) const;
};

/// Sets the rider down, and a little later ends the level as won.
class ActionStateGiantDie : public ActionStateDie {
public:
    using ActionStateDie::ActionStateDie;
    void OnEnter(FSMState* preState) override;
};

}  // namespace ember
