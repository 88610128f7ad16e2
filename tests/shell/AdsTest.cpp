/*
 * Checks which callback AdManager gives for a request when the network plays, fails, stays silent
 * or is absent. Play passes callbacks that append to `heard`, so one string shows both what came
 * and in which order. Start sets how the ad service behaves before it hands the manager a network.
 * Other tests supply networks they answer by hand, or none.
 */
#include "platform/ads/AdService.h"
#include "platform/widgets/EventSystem.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/MediationAdController.h"
#include "support/Finger.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

/// A network that a test answers for.
class HandNetwork : public MediationAdController {
public:
    int videos = 0;

    void Init() override {}
    // Only counts the request. The test gives the answer itself through onVideoPlaySuc.
    void PlayVideoAd() override { ++videos; }
};

class Ads : public WorldTest {
protected:
    void Start(AdBehaviour behaviour) {
        World::Use<AdService>().setBehaviour(behaviour);
        Make<EventSystem>();
        ads.Init({Make<MediationAdController>()});
        RunSeconds(1);
    }
    // The member pointer lets one helper request either kind of ad. Of a failure's text, only
    // whether there was any is recorded.
    void Play(void (AdManager::*show)(Action, Action, AdManager::OnFail) = &AdManager::PlayVideoAd) {
        (ads.*show)([this] { heard += "reward;"; }, [this] { heard += "skip;"; },
                    [this](const std::string& why) { heard += why.empty() ? "fail;" : "fail with a reason;"; });
    }

    AdManager ads;
    std::string heard;
};

class VideoOutcomes : public Ads, public testing::WithParamInterface<std::pair<AdBehaviour, std::string>> {};

TEST_P(VideoOutcomes, EachComesOnceAndNeverInsideTheCall) {
    Start(GetParam().first);
    Play();
    // Nothing may arrive inside the call itself; callbacks come once time runs.
    EXPECT_EQ(heard, "");
    RunSeconds(31);
    EXPECT_EQ(heard, GetParam().second);
    // The message is logged for each outcome that does not end in a reward, failures as well as
    // silence. "skip;reward;" ends in one and logs nothing.
    EXPECT_EQ(Logged("播放广告没有返回"), heard.ends_with("reward;") ? 0 : 1);
}

// Closing before the reward yields both callbacks, the skip first. Silent yields none, even after
// 31 seconds.
INSTANTIATE_TEST_SUITE_P(Networks, VideoOutcomes,
                         testing::Values(std::pair{AdBehaviour::Normal, "reward;"},
                                         std::pair{AdBehaviour::CloseBeforeReward, "skip;reward;"},
                                         std::pair{AdBehaviour::Unready, "fail with a reason;"},
                                         std::pair{AdBehaviour::Fail, "fail with a reason;"},
                                         std::pair{AdBehaviour::Silent, ""}),
                         [](const auto& each) { return std::to_string(each.index); });

TEST_F(Ads, AVideoClosedEarlyAndAnInterstitialBothEndAsSkips) {
    Start(AdBehaviour::Normal);
    for (const auto show : {&AdManager::PlayVideoAd, &AdManager::ShowInterstitialAd}) {
        Play(show);
        RunSeconds(1.5f);
        Finger().Tap("AdClose");
        RunSeconds(2);
    }
    // The third video runs to its end, which shows that the two closed ads did not block later
    // requests.
    Play();
    RunSeconds(5);
    EXPECT_EQ(heard, "skip;skip;reward;");
}

TEST_F(Ads, ANetworkThatComesRoundAgainIsStillHeard) {
    const Ref<HandNetwork> networks[] = {Make<HandNetwork>(), Make<HandNetwork>()};
    ads.Init({networks[0], networks[1]});
    for (int video = 0; video < 4; ++video) {
        const int before = networks[0]->videos;
        Play();
        // The count that has risen tells which network was asked, and that one answers. Four
        // videos must come out as two for each.
        Call(networks[networks[0]->videos > before ? 0 : 1]->onVideoPlaySuc, "");
        RunFrames();
    }
    EXPECT_EQ(heard, "reward;reward;reward;reward;");
    EXPECT_EQ(networks[0]->videos, 2);
}

TEST_F(Ads, WithNoNetworkARequestFailsAtOnce) {
    ads.Init({});
    Play();
    Play(&AdManager::ShowInterstitialAd);
    ads.ShowBanner();
    ads.HideBanner();
    // No time has run yet: with an empty list the failure arrives within the call, unlike with a
    // network.
    EXPECT_EQ(heard, "fail with a reason;fail with a reason;");
    RunSeconds(31);
}

}  // namespace
}  // namespace ember
