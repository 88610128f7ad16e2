/*
 * Holds what the enemies have in common: health and label at the start, flames on a burning body,
 * the slice sound and the payment for a defeat. Defeat is the gate that keeps an enemy from paying
 * twice, whichever way it is beaten. The time of the last slice sound lives in the world instead
 * of in an enemy, so that a crowd shares one limit.
 */
#include "level/enemies/EnemyRunner.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QRoleAnim.h"

#include <ranges>

namespace ember {
namespace {

constexpr int kBurningBodies = 2;
constexpr float kSliceSoundInterval = 0.05f;

/// Shared by all enemies.
struct SliceSoundClock {
    float s_LastPlaySoundTime = 0;
};

}  // namespace

void EnemyRunner::Describe(Fields<EnemyRunner>& fields) {
    fields.Inherit<RoleEntity>();
    fields.Add("level", &EnemyRunner::level);
    fields.Add("power", &EnemyRunner::power);
    fields.Add("levelText", &EnemyRunner::levelText);
    fields.Add("attackTime", &EnemyRunner::attackTime);
    fields.Add("bloodFXPref", &EnemyRunner::bloodFXPref);
    fields.Add("sliceSound", &EnemyRunner::sliceSound);
    fields.Add("firePref", &EnemyRunner::firePref);
}
REGISTER_COMPONENT(EnemyRunner);

void EnemyRunner::OnStart() {
    m_Hp = maxHp;
    if (levelText)
        levelText->setText(std::to_string(level));
}

Ref<MBattleController> EnemyRunner::mBattleController() const {
    return battleController().As<MBattleController>();
}

void EnemyRunner::OnActive(bool) {
    SetActive(roleAnim(), true);
}

void EnemyRunner::ShowFire(const std::vector<Ref<RigidBody>>& rigids) {
    if (!m_RagdollCtrl)
        return;
    // A list with fewer than two bodies is fine, since take stops at its end.
    for (const Ref<RigidBody>& body : rigids | std::views::take(kBurningBodies))
        SpawnEffect(firePref, body->transform(), body->position() + kUp);
}

void EnemyRunner::PlaySliceSound() {
    float& lastTime = World::Use<SliceSoundClock>().s_LastPlaySoundTime;
    // If a sound plays at 10.00 s, one asked for at 10.03 is dropped without moving the clock, and
    // one at 10.06 plays.
    if (Time::time() - lastTime < kSliceSoundInterval)
        return;
    lastTime = Time::time();
    AudioController::instance().PlayBattleSound(sliceSound.empty() ? Audio::sound_slice : sliceSound,
                                                transform().position());
}

bool EnemyRunner::Defeat(int score) {
    // The exchange reads the old flag and sets it at once, so an enemy that is cut and later
    // enters its die state is paid for only once.
    if (std::exchange(m_Defeated, true))
        return false;
    SetActive(levelText, false);
    mBattleController()->me()->score += score;
    return true;
}

}  // namespace ember
