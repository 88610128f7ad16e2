#pragma once

#include "level/roles/ActionStates.h"
#include "platform/math/Math.h"

namespace ember {

class ActionStatePlayerIdle : public ActionStateIdle {
public:
    using ActionStateIdle::ActionStateIdle;
};

/// The time of one swing. The animator plays the swing, and the player runs on meanwhile.
class ActionStatePlayerAttack : public ProgressAction {
public:
    explicit ActionStatePlayerAttack(FSMController& machine);
    int stateId() const override { return ActionStateType::attack; }
    void OnEnter(FSMState* preState) override;
};

/// The player plants the nail and swings over a wall: the longer the nail, the higher.
class ActionStatePlayerVault : public ProgressAction {
public:
    float reachTopTime = 0.4f;

    explicit ActionStatePlayerVault(FSMController& machine);
    int stateId() const override { return MActionStateType::vault; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;
    void OnExit(FSMState* nextState) override;

private:
    float m_VaultHeight = 0;
    float m_BeginY = 0;
    Quat m_WidgetOriginalRot;
};

class ActionStatePlayerDie : public ActionStateDie {
public:
    using ActionStateDie::ActionStateDie;
    void OnEnter(FSMState* preState) override;
};

}  // namespace ember
