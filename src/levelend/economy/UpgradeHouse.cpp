/*
 * Keeps the upgrade panel inactive until a player's own melt cart touches the station, then
 * activates it, starts its show and plays a sound.
 */
#include "levelend/economy/UpgradeHouse.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "levelend/economy/UpgradeUI.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {

void UpgradeHouse::Describe(Fields<UpgradeHouse>& fields) {
    fields.Require("upgradeUI", &UpgradeHouse::upgradeUI);
}
REGISTER_COMPONENT(UpgradeHouse);

void UpgradeHouse::OnCreate() {
    SetActive(upgradeUI, false);
}

void UpgradeHouse::OnTouchBegin(Collider& other) {
    const Ref<Player> player = CartOwner(other);
    // Having an owner is not enough: the touching transform must be the one that player holds as
    // meltHandCart.
    if (!player || player->meltHandCart != Ref(other.transform()))
        return;
    SetActive(upgradeUI, true);
    upgradeUI->Show();
    AudioController::instance().PlayUISound(Audio::ui_appear);
}

}  // namespace ember
