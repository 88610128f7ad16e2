#pragma once

#include "level/roles/ActionStates.h"
#include "level/roles/RoleEntity.h"

namespace ember {

class MBattleController;
class Player;

/// An enemy of the giant's battle.
class EnemyEntity : public RoleEntity {
public:
    int sceneId = 0;
    float checkRange = 6;  ///< It notices a riding player who is nearer than this.
    std::function<void(EnemyEntity&)> onDie;
    Ref<Transform> headPos;  ///< What a gun aims at.

    static void Describe(Fields<EnemyEntity>& fields);

    Ref<ember::MBattleController> MBattleController() const;
    Ref<Player> target() const { return m_Target; }
    void setTarget(Ref<Player> target) { m_Target = target; }
    bool IsPlayerInRange() const;
    virtual void FocusToTarget();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

    Vec3 m_MoveVec;

private:
    mutable Ref<ember::MBattleController> m_MBattleController;
    Ref<Player> m_Target;
};

/// Reports the death and scores it. The body is hidden a little later.
class ActionStateEnemyDie : public ActionStateDie {
public:
    using ActionStateDie::ActionStateDie;
    void OnEnter(FSMState* preState) override;
};

/// Marks a shooter's muzzle.
class ShootPos : public Component {};

class EnemyShield : public Component {};

}  // namespace ember
