/*
 * Wraps the ad manager's video call so that music stops before the request and resumes in each of
 * the three callbacks handed over, while only the success one goes on to run the reward.
 */
#include "screens/RewardedVideo.h"

#include "core/AudioController.h"
#include "core/Localization.h"
#include "shell/Game.h"
#include "shell/ads/AdManager.h"
#include "shell/scenes/LoadingSceneController.h"

namespace ember {

void PlayRewardedVideo(Action onWatched, VideoFailure failure) {
    const Ref<Game> game = Game::Instance();
    if (!game || LoadingSceneController::busy())
        return;
    const auto resumeMusic = [] { AudioController::instance().ResumeMusic(); };
    const auto onSuc = [resumeMusic, onWatched = std::move(onWatched)] {
        resumeMusic();
        Call(onWatched);
    };
    // Holds the game by Ref, because the notice is shown after this function has returned.
    const auto onFail = [resumeMusic, game, failure](const std::string& reason) {
        resumeMusic();
        game->ShowNoticePanel(failure == VideoFailure::TellReason ? reason
                                                                  : Localization::instance().GetValue("ad_not_ready"));
    };
    AudioController::instance().PauseMusic();
    game->adManager().PlayVideoAd(onSuc, resumeMusic, onFail);
}

}  // namespace ember
