/*
 * Opens for a player on foot and switches on the win checker, which is off from the start; a
 * player on a giant is ignored.
 */
#include "levelend/yard/SelectDoor.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/track/FinishVolumes.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

namespace ember {

void SelectDoor::Describe(Fields<SelectDoor>& fields) {
    fields.Add("doorAnim", &SelectDoor::doorAnim);
    fields.Require("blockGo", &SelectDoor::blockGo);
    fields.Require("winChecker", &SelectDoor::winChecker);
}
REGISTER_COMPONENT(SelectDoor);

void SelectDoor::OnStart() {
    SetActive(winChecker, false);
    CachedInChildren(doorAnim);
}

void SelectDoor::OnTouchBegin(Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    if (!player || player->giant())
        return;
    // The block must be tested before it is hidden below: it is still up only at the first
    // opening, so later touches repeat the steps without the sound.
    if (blockGo->activeSelf())
        AudioController::instance().PlayBattleSound(Audio::sound_door, transform().position());
    doorAnim->SetBool("Open", true);
    SetActive(winChecker, true);
    SetActive(blockGo, false);
}

}  // namespace ember
