#pragma once

#include "platform/scene/Event.h"

namespace ember {

/// What the notice says when a video cannot be played.
enum class VideoFailure { TellReason, TellNotReady };

/// Plays a rewarded video with the music paused, and calls back only if it was watched to its end. The callback may
/// outlive the scene, so Bind it. Nothing happens without the game's root, which has the ads, or while the scene
/// is being left, when nobody would be there to take the reward.
void PlayRewardedVideo(Action onWatched, VideoFailure failure = VideoFailure::TellReason);

}  // namespace ember
