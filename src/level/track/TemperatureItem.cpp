/*
 * Changes the nail's temperature once and then disappears. A touch by the nail or a weapon leads
 * to OnTriggerPlayer, which marks the item as taken, gives its heat to the player and switches the
 * object off, then plays the sound and effect of heating or cooling.
 */
#include "level/track/TemperatureItem.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr int kHeatScore = 2;
constexpr float kSteamVolume = 0.7f;
constexpr float kPickVolume = 0.8f;

}  // namespace

void TemperatureItem::Describe(Fields<TemperatureItem>& fields) {
    fields.Add("heat", &TemperatureItem::heat);
    fields.Add("value", &TemperatureItem::value);
    fields.Add("transScaleFactor", &TemperatureItem::transScaleFactor);
    fields.Add("smokeFXPref", &TemperatureItem::smokeFXPref);
}
REGISTER_COMPONENT(TemperatureItem);

void TemperatureItem::OnStart() {
    if (value)
        value->setText(std::to_string(heat));
}

void TemperatureItem::OnTouchBegin(Collider& other) {
    if (dead)
        return;
    if (const Ref<Player> player = NailOrWeaponOwner(other))
        OnTriggerPlayer(*player);
}

// Does not test dead itself; a direct caller has to.
void TemperatureItem::OnTriggerPlayer(Player& player) {
    dead = true;
    player.AddTemperature(heat, false);
    // Switched off but not destroyed, so its transform can still be read below.
    object().SetActive(false);
    MBattleController::Haptic();

    const Vec3 position = transform().position();
    if (heat > 0) {
        // The score does not depend on the amount: heat 20 and heat 50 both give 2 points.
        player.score += kHeatScore;
        AudioController::instance().PlayBattleSound(Audio::sound_pick_item, position, kPickVolume);
        // Hung on the parent, because a child of the switched-off item would not show.
        SpawnEffect(GameResourceManager::pickItemFxPath, transform().parent(), position + kUp);
    } else {
        AudioController::instance().PlayBattleSound(Audio::sound_steam, position, kSteamVolume);
        SpawnEffect(smokeFXPref, transform().parent(), position + kUp);
    }
}

}  // namespace ember
