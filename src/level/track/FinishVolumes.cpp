/*
 * Turns the touch of a player's body into the end of a run. The fail volume kills, the finish
 * starts the win action, and the two level-end volumes pass the arrival on to the player and, at
 * the second, to LevelEndCtrl. A touch for which BodyOwner finds no player is ignored.
 */
#include "level/track/FinishVolumes.h"

#include "core/GameDebug.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kRunOutDistance = 10;
constexpr float kRunOutTime = 2;

/// The living player whose body this is, when it is still on the track.
Ref<Player> ArrivingPlayer(const Collider& collider) {
    const Ref<Player> player = BodyOwner(collider);
    // Once the player has a joystick, touching either level-end volume again does nothing.
    if (!player || player->joystick || player->dead())
        return {};
    GameDebug::LogError("player achieved!");
    return player;
}

}  // namespace

REGISTER_COMPONENT(FailChecker);
REGISTER_COMPONENT(WinChecker);
REGISTER_COMPONENT(AchievedLevelEnd);
REGISTER_COMPONENT(AchievedChecker);
REGISTER_COMPONENT(AchievedTrigger);

void FailChecker::OnTouchBegin(Collider& other) {
    if (const Ref<Player> player = BodyOwner(other))
        player->Die("FailChecker");
}

void WinChecker::OnTouchBegin(Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    // A dead body that still slides into the finish must not win.
    if (!player || player->dead())
        return;
    Transform& body = player->transform();
    // The slide follows the world's forward axis, whichever way the player faces: 10 units in 2
    // seconds.
    player->TransformAnim().MoveTo(body, body.position() + kForward * kRunOutDistance, kRunOutTime);
    GameDebug::LogError("player win!");
    player->InputActionSign(MActionStateType::win);
}

void AchievedLevelEnd::OnTouchBegin(Collider& other) {
    if (const Ref<Player> player = ArrivingPlayer(other))
        player->OnAchieveLevelEnd();
}

void AchievedChecker::OnTouchBegin(Collider& other) {
    if (const Ref<Player> player = ArrivingPlayer(other)) {
        player->OnWinPrepare();
        // Used unchecked, so this volume must lie below a LevelEndCtrl.
        GetInParents<LevelEndCtrl>()->OnPlayerAchieved();
    }
}

}  // namespace ember
