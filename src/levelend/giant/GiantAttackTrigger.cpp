/*
 * Deals the giant's blows to whatever stays inside a volume while enableAttack is on. Enemies are
 * damaged and thrown back, and their deaths counted; walls just take the damage.
 */
#include "levelend/giant/GiantAttackTrigger.h"

#include "core/GameDebug.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/CombatEnemyEntity.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "screens/tasks/AchievementCtrl.h"

namespace ember {
namespace {

constexpr int kDamage = 100;
constexpr float kKnockBack = 10;

}  // namespace

void GiantAttackTrigger::Describe(Fields<GiantAttackTrigger>& fields) {
    fields.Add("enableAttack", &GiantAttackTrigger::enableAttack);
    fields.Add("hitGiant", &GiantAttackTrigger::hitGiant);
}
REGISTER_COMPONENT(GiantAttackTrigger);

void GiantAttackTrigger::OnTouchStay(Collider& other) {
    if (!enableAttack)
        return;
    if (const Ref<EnemyEntity> enemy = other.Get<EnemyEntity>()) {
        // The dead are skipped, so a kill is counted once although contact lasts for many steps.
        // An enemy that refuses the damage is not thrown either.
        if (enemy->dead() || (!hitGiant && enemy.As<CombatEnemyEntity>()) || !enemy->ReceiveDamage(kDamage))
            return;
        GameDebug::LogError("enemy be hit:" + object().name());
        RigidBody& body = *enemy->rigidbody();
        // An impulse does not move a kinematic body, and constraints would hold it upright or in
        // place, so both are lifted first.
        body.setIsKinematic(false);
        body.setConstraints(Constraints::None);
        // The push has strength 10 at any distance: an enemy straight along x gets (10, 0, 0).
        body.AddImpulse(Normalized(body.position() - transform().position()) * kKnockBack);
        if (enemy->dead())
            AchievementCtrl::instance().AddOneValue(AchievementType::Kill20EnemiesWithGiant);
    } else if (const Ref<BlockEntity2> wall = other.Get<BlockEntity2>()) {
        wall->ReceiveAttack(kDamage, transform().position());
    }
}

}  // namespace ember
