/*
 * Ties two trigger volumes to two reactions that share the limit MaxWeight. ColliderHit leads to
 * BeHitGo, which either fells him through Fall or kills the player. ColliderHit2 leads to
 * AttackGo, which arms his weapon and starts the Fight routine. The flag dead closes the first
 * path, and Once the second.
 */
#include "level/props/Npcs.h"

#include "core/Audio.h"
#include "level/obstacles/Gear.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kFlightStep = 0.15f;
constexpr float kReach = 2;
constexpr float kStrikeInterval = 2;

}  // namespace

void Npcs::Describe(Fields<Npcs>& fields) {
    fields.Require("ColliderHit", &Npcs::ColliderHit);
    fields.Require("ColliderHit2", &Npcs::ColliderHit2);
    fields.Require("AddGear", &Npcs::AddGear);
    fields.Add("MaxWeight", &Npcs::MaxWeight);
}
REGISTER_COMPONENT(Npcs);

void Npcs::OnStart() {
    CachedInChildren(m_Anima);
    ColliderHit->onTriggerEnter = Bind(&Npcs::BeHitGo);
    // Hung on his parent, this volume no longer follows his own transform when he is thrown.
    ColliderHit2->transform().SetParent(transform().parent());
    ColliderHit2->onTriggerEnter = Bind(&Npcs::AttackGo);
    Blunt(AddGear);
}

void Npcs::BeHitGo(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    if (!player || dead)
        return;
    // The limit itself fells nobody and provokes nobody. With MaxWeight 50, a player of 51 kg
    // knocks him away, one of 49 kg is attacked, and one of 50 kg gets neither, though running
    // into him is still fatal.
    if (player->kg() > MaxWeight) {
        Fall(*player);
    } else if (BodyOwner(other)) {
        player->Die("Npc");
        player->nailCol->Die("");
    }
}

void Npcs::Fall(const Player& player) {
    dead = true;
    if (!player.scorching()) {
        PlayEffect(GameResourceManager::hitFxPath, transform());
        PlaySound(Audio::sound_hit);
    } else {
        PlayEffect(GameResourceManager::BombFirePath, transform().parent());
        PlaySound(Audio::sound_explosion);
    }
    m_Anima->SetTrigger("Die");
    AchievementCtrl::instance().AddOneValue(AchievementType::Kill20Enemies);
    KnockAway(player, transform(), kFlightStep);
}

void Npcs::AttackGo(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    // The exchange must stay last: the tests before it cut it off, so a stranger or a heavy player
    // does not use up his one attack.
    if (!player || player->kg() >= MaxWeight || std::exchange(Once, true))
        return;
    // Puts back the Gear that Blunt took off in OnStart.
    AddGear->GetOrAdd<Gear>();
    m_Anima->SetTrigger("Attack");
    PlaySound(Audio::sound_attack);
    StartRoutine(Fight(player));
}

Routine Npcs::Fight(Ref<Player> player) {
    // The distance is tested only between waits, so a player who leaves during the two seconds
    // still sees that strike played.
    while (Distance(transform().position(), player->transform().position()) < kReach) {
        co_await WaitSeconds{kStrikeInterval};
        m_Anima->SetTrigger("Attack");
    }
    StopAllRoutines();
}

}  // namespace ember
