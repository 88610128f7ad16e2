/*
 * A giant with a player on it opens the door by touch: the block and the lock go, the effect and
 * the sound play, and LevelEndCtrl is told after a delay.
 */
#include "levelend/yard/BattleDoor.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "levelend/giant/Giant.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {

void BattleDoor::Describe(Fields<BattleDoor>& fields) {
    fields.Add("doorAnim", &BattleDoor::doorAnim);
    fields.Require("blockGo", &BattleDoor::blockGo);
    fields.Require("lockGo", &BattleDoor::lockGo);
    fields.Add("unlockFx", &BattleDoor::unlockFx);
}
REGISTER_COMPONENT(BattleDoor);

void BattleDoor::OnStart() {
    // Hidden until HideLock(true) shows it; HideLock(false) removes the lock without it.
    SetActive(unlockFx, false);
    CachedInChildren(doorAnim);
}

void BattleDoor::OnTouchBegin(Collider& other) {
    constexpr float kOpeningTime = 0.8f;
    const Ref<Giant> giant = other.Get<Giant>();
    if (!giant || !giant->player())
        return;
    if (doorAnim)
        doorAnim->SetTrigger("Open");
    SetActive(blockGo, false);
    HideLock(true);
    AudioController::instance().PlayBattleSound(Audio::sound_door, transform().position());
    // LevelEndCtrl hides the door's parent as soon as it is told, so the 0.8 seconds leave the
    // opening animation time to be seen.
    DoActionDelay::DelayAction(kOpeningTime, Bind([this] { mLevelEndCtrl()->OnBattleDoorOpen(); }));
}

void BattleDoor::HideLock(bool anim) {
    SetActive(lockGo, false);
    if (anim)
        SetActive(unlockFx, true);
}

void BattleDoor::ShowLock() {
    SetActive(lockGo, true);
}

}  // namespace ember
