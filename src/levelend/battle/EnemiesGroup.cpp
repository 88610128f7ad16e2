/*
 * Watches the enemies below an object and reports once when none is left alive. Each enemy's onDie
 * leads to a fresh check of the whole list. The shooting group also answers a giant in its trigger
 * with timed volleys and hands itself to that giant as something to attack.
 */
#include "levelend/battle/EnemiesGroup.h"

#include "level/roles/ColliderTrigger.h"
#include "levelend/battle/ShootingEnemyEntity.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {

REGISTER_COMPONENT(EnemiesGroup);
REGISTER_COMPONENT(CombatEnemiesGroup);

void EnemiesGroup::OnStart() {
    m_Enemies = GetAllInChildren<EnemyEntity>();
    // This assignment replaces an onDie handler set earlier.
    for (const Ref<EnemyEntity>& enemy : m_Enemies)
        enemy->onDie = Bind(&EnemiesGroup::OnEnemyDie);
}

bool EnemiesGroup::allDie() const {
    // A destroyed enemy counts as dead, and an empty list gives true.
    return std::ranges::all_of(m_Enemies, [](const Ref<EnemyEntity>& enemy) { return !enemy || enemy->dead(); });
}

void EnemiesGroup::OnEnemyDie(EnemyEntity&) {
    if (isAllDie || !allDie())
        return;
    // Set before the call, so a handler that causes another death report cannot trigger a second
    // one.
    isAllDie = true;
    Call(onAllDie, *this);
}

void ShootingEnemiesGroup::Describe(Fields<ShootingEnemiesGroup>& fields) {
    fields.Add("playerTrigger", &ShootingEnemiesGroup::playerTrigger);
    fields.Add("attackInterval", &ShootingEnemiesGroup::attackInterval);
}
REGISTER_COMPONENT(ShootingEnemiesGroup);

void ShootingEnemiesGroup::OnStart() {
    EnemiesGroup::OnStart();
    CachedInChildren(playerTrigger)->onTriggerStay = Bind(&ShootingEnemiesGroup::OnPlayerTrigger);
}

void ShootingEnemiesGroup::OnPlayerTrigger(ColliderTrigger&, Collider& other) {
    const Ref<Giant> giant = other.Get<Giant>();
    if (!giant || !giant->active() || giant->dead() || allDie())
        return;
    // Starting at -5 with an interval of 5, the first volley is due as soon as the clock is past
    // 0.
    if (Time::time() - m_LastAttackTime > attackInterval) {
        m_LastAttackTime = Time::time();
        for (const Ref<EnemyEntity>& enemy : enemies()) {
            if (const Ref<ShootingEnemyEntity> shooter = enemy.As<ShootingEnemyEntity>())
                shooter->Shoot();
        }
    }
    // Outside the interval test, so the giant is told on each trigger call, not once a volley.
    giant->Attack(*this);
}

}  // namespace ember
