#pragma once

#include "levelend/battle/EnemyEntity.h"

namespace ember {

class Slider;

/// Strikes the giant that stays in the trigger on its own object.
class CombatEnemyEntity : public EnemyEntity {
public:
    float attackDistance = 1.5f;  ///< Its reach, measured to the giant's centre.
    int damage = 100;
    Ref<Transform> uiTrans;
    Ref<Slider> hpProgess;     ///< May be empty.
    float attackInterval = 4;  ///< Seconds.

    static void Describe(Fields<CombatEnemyEntity>& fields);

    void Init();
    static std::unique_ptr<PlayerActionFSM> InitCombatEnemyActionFSM(Ref<BattleController> battleController,
                                                                     CombatEnemyEntity& role);

    /// It has begun an attack at some time.
    bool triggeredAttack() const { return m_TriggeredAttack; }
    void setTriggeredAttack(bool triggered) { m_TriggeredAttack = triggered; }
    /// Walks up to a player who is still on the track. At the level end it waits for contact.
    virtual void GotoAttack();
    void Attack(Ref<Player> victim);
    void Move(const Vec3& vec) { m_MoveVec = vec; }
    /// One that survives is pushed back a little later.
    bool ReceiveDamage(int amount) override;
    void PlayHitFx(const Vec3& position);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTouchStay(Collider& other) override;
    void ReactToHit();

    bool m_TriggeredAttack = false;
    float m_LastAttackTime = 0;
};

class AcionStateCombatEnemyIdle : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return ActionStateType::idle; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;
};

class AcionStateCombatEnemyGotoAttack : public ActionState {
public:
    using ActionState::ActionState;
    int stateId() const override { return MActionStateType::gotoAttack; }
    void OnEnter(FSMState* preState) override;
    void Update(float deltaTime) override;
    void OnExit(FSMState* nextState) override;
};

class ActionStateCombatEnemyAttack : public ProgressAction {
public:
    static constexpr float normalActionTime = 0.4f;
    static constexpr float execuateTime = 0.2f;

    explicit ActionStateCombatEnemyAttack(FSMController& machine)
        : ProgressAction(machine, normalActionTime, execuateTime) {}
    int stateId() const override { return ActionStateType::attack; }
    void OnEnter(FSMState* preState) override;

private:
    void OnExecute() override;
};

}  // namespace ember
