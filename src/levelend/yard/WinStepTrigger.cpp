/*
 * Marks a finish step as reached when a player whose multi() is zero or below touches it. The
 * touch does no more than set triggered: the reward, the effect and the sound wait for
 * TriggeredEnd, so brushing several steps pays nothing by itself.
 */
#include "levelend/yard/WinStepTrigger.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {

void WinStepTrigger::Describe(Fields<WinStepTrigger>& fields) {
    fields.Add("multi", &WinStepTrigger::multi);
    fields.Add("hitFX", &WinStepTrigger::hitFX);
}
REGISTER_COMPONENT(WinStepTrigger);

void WinStepTrigger::OnStart() {
    SetActive(hitFX, false);
}

void WinStepTrigger::OnTouchBegin(Collider& other) {
    if (const Ref<Player> player = other.GetInParents<Player>(); player && player->multi() <= 0)
        triggered = true;
}

void WinStepTrigger::TriggeredEnd() {
    mBattleController()->me()->OnWinMultiReward(multi);
    SetActive(hitFX, true);
    AudioController::instance().PlayBattleSound(Audio::sound_achieved, transform().position());
}

}  // namespace ember
