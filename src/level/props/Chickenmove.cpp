/*
 * Lets one touch by the player end the chicken in one of two ways. OnStart binds the child trigger
 * to OnTriggerEntesr, which chooses between roasting and flight. Both ways finish with a delayed
 * removal, and die bars a second reaction in the meantime.
 */
#include "level/props/Chickenmove.h"

#include "core/Audio.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/content/Fields.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr int kWeight = 10;
constexpr float kRoastHeight = 2;
constexpr float kFlameHeight = 0.1f;

}  // namespace

void Chickenmove::Describe(Fields<Chickenmove>& fields) {
    fields.Add("DieChicken", &Chickenmove::DieChicken);
    fields.Require("Chicken", &Chickenmove::Chicken);
    fields.Add("temperature", &Chickenmove::temperature);
}
REGISTER_COMPONENT(Chickenmove);

void Chickenmove::OnStart() {
    CachedInChildren(OnCollider)->onTriggerEnter = Bind(&Chickenmove::OnTriggerEntesr);
}

// Heat is tested before weight, so a nail that is both hot and heavy roasts the bird. With the
// default temperature, 700 roasts and 699 does not; 10 kg leaves it standing, and 11 kg throws it
// unless the player is scorching.
void Chickenmove::OnTriggerEntesr(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    if (!player || die)
        return;
    if (player->temperature >= temperature) {
        Roast();
    } else if (!player->scorching() && player->kg() > kWeight) {
        PlayEffect(GameResourceManager::hitFxPath, transform());
        KnockAway(*player, transform());
    } else {
        // die stays false here, so a later touch can still roast or throw it.
        return;
    }
    die = true;
    PlaySound(Audio::sound_chicken);
}

void Chickenmove::Roast() {
    Chicken->SetActive(false);
    if (DieChicken)
        Instantiate(DieChicken, {.position = transform().position() + kUp * kRoastHeight});
    PlayEffect(GameResourceManager::hitFirePath, transform(), kFlameHeight);
    Destroy(object(), kRemoveDelay);
}

}  // namespace ember
