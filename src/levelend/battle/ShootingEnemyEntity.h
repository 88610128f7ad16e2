#pragma once

#include "levelend/battle/EnemyEntity.h"

namespace ember {

/// Fires at the riding player who is in range, and whenever its group calls a volley.
class ShootingEnemyEntity : public EnemyEntity {
public:
    float shootInterval = 3;  ///< Seconds between its own shots.
    int bulletType = 1;

    static void Describe(Fields<ShootingEnemyEntity>& fields);

    void Init();
    static std::unique_ptr<PlayerActionFSM> InitShootEnemyActionFSM(Ref<BattleController> battleController,
                                                                    ShootingEnemyEntity& role);

    Vec3 shootPos() const;
    void Shoot() { InputActionSign(MActionStateType::shoot); }
    void CheckShoot();
    /// Turns only the model, and only toward a target at a smaller z.
    void FocusToTarget() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    float m_Timer = 0;
    Ref<Transform> shootPosTrans;
};

class ActionStateShoot : public ProgressAction {
public:
    static constexpr float normalActionTime = 0.4f;
    static constexpr float execuateTime = 0.2f;

    explicit ActionStateShoot(FSMController& machine) : ProgressAction(machine, normalActionTime, execuateTime) {}
    int stateId() const override { return MActionStateType::shoot; }
    void OnEnter(FSMState* preState) override;

private:
    void OnExecute() override;
};

}  // namespace ember
