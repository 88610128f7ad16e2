/*
 * Decides what a touch does to the toy car and to the player. BeHit tests heat, then weight, then
 * whether the body made the contact, and the first match wins. Burning swaps the models in place,
 * while a heavy hit uses the inherited tumble; both set die, so later touches are ignored.
 */
#include "level/props/ToyCtrl.h"

#include "core/Audio.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/content/Fields.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr int kBurningTemperature = 900;
constexpr int kWeight = 15;

}  // namespace

void ToyCtrl::Describe(Fields<ToyCtrl>& fields) {
    fields.Require("StartCar", &ToyCtrl::StartCar);
    fields.Require("BreakCar", &ToyCtrl::BreakCar);
}
REGISTER_COMPONENT(ToyCtrl);

void ToyCtrl::OnStart() {
    CachedInChildren(OnCtrl)->onTriggerEnter = Bind(&ToyCtrl::BeHit);
}

void ToyCtrl::BeHit(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    if (!player || die)
        return;
    // From 900 up, weight no longer matters. Below that, 15 kg is still too light and 16 kg throws
    // the car.
    if (player->temperature >= kBurningTemperature) {
        Burn();
    } else if (player->kg() > kWeight) {
        die = true;
        PlayEffect(GameResourceManager::hitFxPath, transform());
        PlaySound(Audio::sound_horn);
        KnockAway(*player, transform());
    } else if (BodyOwner(other)) {
        player->ReceiveDeadlyDamage();
        player->nailCol->Die("");
    }
    Destroy(object(), kRemoveDelay);
}

void ToyCtrl::Burn() {
    die = true;
    // Only the visible model changes here; BeHit schedules the removal after Burn returns.
    StartCar->SetActive(false);
    BreakCar->SetActive(true);
    // Height 0 puts the fire at the car's origin, while the explosion below takes the default of
    // 0.5 above it.
    PlayEffect(GameResourceManager::hitFirePath, transform(), 0);
    PlayEffect(GameResourceManager::BombFirePath, transform());
    PlaySound(Audio::sound_explosion);
}

}  // namespace ember
