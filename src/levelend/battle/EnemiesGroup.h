#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ColliderTrigger;
class EnemyEntity;

/// The enemies below it. It reports, once, that all of them are dead.
class EnemiesGroup : public Component {
public:
    std::function<void(EnemiesGroup&)> onAllDie;
    bool isAllDie = false;  ///< It has reported.

    /// Empty until its start.
    const std::vector<Ref<EnemyEntity>>& enemies() const { return m_Enemies; }
    bool allDie() const;
    void OnEnemyDie(EnemyEntity& enemy);

protected:
    void OnStart() override;

private:
    std::vector<Ref<EnemyEntity>> m_Enemies;
};

class CombatEnemiesGroup : public EnemiesGroup {};

/// Fires volleys at a ridden giant inside its trigger, and draws that giant's attacks.
class ShootingEnemiesGroup : public EnemiesGroup {
public:
    Ref<ColliderTrigger> playerTrigger;  ///< The one among the children when unset.
    float attackInterval = 5;            ///< Seconds between volleys.

    static void Describe(Fields<ShootingEnemiesGroup>& fields);

    void OnPlayerTrigger(ColliderTrigger& trigger, Collider& other);

private:
    void OnStart() override;

    float m_LastAttackTime = -5;
};

}  // namespace ember
