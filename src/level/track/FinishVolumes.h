#pragma once

#include "platform/scene/Component.h"

// The volumes that end the run. All of them act on the player's body, not on the nail.
namespace ember {

/// Lies below the track, and kills what falls off it.
class FailChecker : public Component {
    void OnTouchBegin(Collider& other) override;
};

/// The finish: the player slides on over the line and has won.
class WinChecker : public Component {
    void OnTouchBegin(Collider& other) override;
};

/// The line where the level-end area begins.
class AchievedLevelEnd : public Component {
    void OnTouchBegin(Collider& other) override;
};

/// The arrival point inside the level-end area, where the joystick takes over.
class AchievedChecker : public Component {
    void OnTouchBegin(Collider& other) override;
};

/// A marker with no behaviour.
class AchievedTrigger : public Component {};

}  // namespace ember
