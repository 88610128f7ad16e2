/*
 * Drives the ad service through its public calls and simulated taps, and checks the exact order of
 * the events that come back. Listeners append one word for each event to a shared log, and Heard()
 * runs a frame, hands over the log and empties it. An expected string therefore covers just the
 * time since the previous Heard(). Settings that Init must see have to be in place before Start(),
 * which subscribes first and initialises afterwards.
 */
#include "platform/ads/AdService.h"
#include "platform/content/Settings.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetProbe.h"
#include "support/Finger.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class AdServiceTest : public WorldTest {
protected:
    static AdService& ads() { return World::Use<AdService>(); }

    // Subscribes before Init, so that the outcome of Init itself is in the log. The closing frame
    // gives events that are raised later than the call a chance to arrive.
    void Start() {
        Note(ads().onInitSuccess, "init");
        Note(ads().onInitFailed, "initFailed");
        Note(ads().onRewardedVideoShowed, "showed");
        Note(ads().onRewardedVideoShowFailed, "failed");
        Note(ads().onRewardedVideoStarted, "started");
        Note(ads().onRewardedVideoEnded, "ended");
        Note(ads().onRewardedVideoRewarded, "rewarded");
        Note(ads().onRewardedVideoClicked, "clicked");
        Note(ads().onRewardedVideoClosed, "closed");
        Note(ads().onInterstitialClosed, "interstitialClosed");
        Note(ads().onBannerLoaded, "banner");
        Note(ads().onBannerClicked, "bannerClicked");
        Note(ads().onSplashLoaded, "splash");
        Note(ads().onSplashShowFailed, "splashFailed");
        Note(ads().onSplashClosed, "splashClosed");
        ads().onRewardedVideoAvailabilityChanged.Add([this](bool ready) { m_Heard += ready ? "ready " : "gone "; });
        // Logs the error text with no space after it, which is why the expectation for a refused
        // banner is "no fill" and not "no fill ".
        ads().onBannerLoadFailed.Add([this](const std::string&, const std::string& error) { m_Heard += error; });
        ads().Init("");
        RunFrames();
    }

    // Takes an event of any signature and drops its arguments, so one helper serves them all. The
    // name is captured by value because the listener outlives this call.
    template <class... Args>
    void Note(Event<Args...>& event, const std::string& name) {
        event.Add([this, name](Args...) { m_Heard += name + " "; });
    }

    /// What has happened since the last call, up to the next frame.
    std::string Heard() {
        RunFrames();
        // Exchange returns the old text and leaves an empty log in one step, so no event is
        // counted in two expectations.
        return std::exchange(m_Heard, {});
    }

    std::string m_Heard;
    Finger m_Finger;
};

TEST_F(AdServiceTest, EachBehaviourGivesItsEvents) {
    const std::pair<std::string, std::string> cases[] = {
        {"Normal", "init ready showed started gone ended rewarded closed ready "},
        {"CloseBeforeReward", "init ready showed started gone ended closed rewarded ready "},
        {"Unready", "init failed "},
        {"FailInit", "initFailed failed "},
        {"Fail", "init ready failed "},
        {"Silent", "init ready "},
        {"Nonsense", "init ready showed started gone ended rewarded closed ready "},
    };
    for (const auto& [behaviour, events] : cases) {
        // Each case starts from a relaunched world, and the behaviour is set between the relaunch
        // and Start() so that Init already runs under it. The log needs no reset, as the Heard()
        // at the end of the loop empties it.
        Relaunch();
        Settings::Set("ads.behaviour", behaviour);
        Start();
        ads().ShowRewardedVideo("Battle");
        // Four seconds outlast the whole video, including the "ready" that follows its closing. In
        // the "Silent" case the same wait shows that a show request is answered by nothing at all.
        RunSeconds(4);
        EXPECT_EQ(Heard(), events) << behaviour;
        EXPECT_FALSE(WidgetProbe::FindVisible("AdCard"));
    }
}

TEST_F(AdServiceTest, AVideoTakesAllTouchesAndClosedEarlyPaysNothing) {
    const auto game = Spawn("{Canvas: {sortingOrder: 150}, GraphicRaycaster: {}, Button: {}}");
    Note(game->Get<Button>()->onClick, "game");
    Start();
    ads().ShowRewardedVideo("Battle");
    // Drops the events of initialising and showing, so the final string starts with the first tap.
    Heard();

    // The game's button also lies under this point, yet "game" is logged just once, by the same
    // tap after the video has closed. The second show request while one is running gives the
    // "failed".
    m_Finger.Tap({5, 5});
    m_Finger.Tap("AdPoster");
    ads().ShowRewardedVideo("Battle");
    RunSeconds(2.5f);
    EXPECT_EQ(WidgetProbe::TextOf(*WidgetProbe::FindVisible("AdSeconds")), "1");
    // Closing with 1 still on the counter leaves both "ended" and "rewarded" out of the log.
    m_Finger.Tap("AdClose");
    RunSeconds(2);
    m_Finger.Tap({5, 5});
    EXPECT_EQ(Heard(), "clicked failed closed ready game ");
}

TEST_F(AdServiceTest, AnInterstitialWaitsToBeClosedThroughAPauseAndASceneLoad) {
    WriteAsset("Scenes/Next.yaml", "objects: []");
    Start();
    // With game time stopped, the close button can appear only if the ad counts real time. It is
    // still missing after 0.9 s.
    Time::setTimeScale(0);
    ads().ShowInterstitial("Result");
    Scenes::Load("Next");
    RunSeconds(0.9f);
    EXPECT_FALSE(WidgetProbe::FindVisible("AdClose"));
    EXPECT_FALSE(ads().IsInterstitialReady());
    // Five more seconds and the scene load must not close the ad: "interstitialClosed" is expected
    // after the tap, once this Heard() has emptied the log.
    RunSeconds(5);
    Heard();
    m_Finger.Tap("AdClose");
    EXPECT_EQ(Heard(), "interstitialClosed ready ");
}

TEST_F(AdServiceTest, TheBannerHasNoFillUntilItIsSwitchedOn) {
    Start();
    Heard();
    ads().LoadBanner("", BannerSize::Standard, BannerPosition::Bottom);
    EXPECT_EQ(Heard(), "no fill");

    Settings::Set("ads.banner", "true");
    ads().LoadBanner("", BannerSize::Standard, BannerPosition::Bottom);
    EXPECT_EQ(Heard(), "banner ");
    // A loaded banner stays hidden until DisplayBanner. The tap at y = 25 then falls inside the
    // strip of 50 that it takes up at the bottom.
    EXPECT_FALSE(WidgetProbe::FindVisible("AdBanner"));
    ads().DisplayBanner("");
    m_Finger.Tap({270, 25});
    EXPECT_EQ(Heard(), "bannerClicked ");
    ads().HideBanner("");
    EXPECT_FALSE(WidgetProbe::FindVisible("AdBanner"));
}

TEST_F(AdServiceTest, WhatStandsAtAnEdgeMakesRoomForTheBannerWhileItShows) {
    Settings::Set("ads.banner", "true");
    Start();
    Spawn(R"({Canvas: {}, GraphicRaycaster: {}, children: [
        {name: Low, RectTransform: {anchor: bottom, pos: [0, 10], size: 20}, Button: {}},
        {name: High, RectTransform: {anchor: top, pos: [0, -10], size: 20}, Button: {}}]})");
    const auto heights = [this] {
        RunFrames();
        return Vec2(WidgetProbe::ScreenCenter(*WidgetProbe::FindVisible("Low")).y,
                    WidgetProbe::ScreenCenter(*WidgetProbe::FindVisible("High")).y);
    };
    // The screen is 960 high, so Low rests at 10 and High at 960 - 10 = 950. A banner of 50 at the
    // bottom lifts Low to 60, and one at the top lowers High to 900, while the other button stays
    // put.
    for (const auto& [position, wanted] :
         {std::pair{BannerPosition::Bottom, Vec2(60, 950)}, {BannerPosition::Top, Vec2(10, 900)}}) {
        ads().LoadBanner("", BannerSize::Standard, position);
        RunFrames();
        ads().DisplayBanner("");
        EXPECT_LT(Distance(heights(), wanted), 0.1f);
        ads().HideBanner("");
        EXPECT_LT(Distance(heights(), Vec2(10, 950)), 0.1f);
    }
}

TEST_F(AdServiceTest, APromotionShowsOnceForEachLoad) {
    Start();
    ads().LoadSplash("");
    EXPECT_EQ(Heard(), "init ready splash ");
    ads().ShowPromotion(132, 0, 0, 0, 0);
    RunSeconds(1.1f);
    m_Finger.Tap("AdClose");
    EXPECT_FALSE(ads().IsPromotionReady());
    // The load was used up by the first showing, so this call fails at once. That is why
    // "splashFailed" comes before the "ready" of the next frame.
    ads().ShowPromotion(132, 0, 0, 0, 0);
    EXPECT_EQ(Heard(), "gone splashClosed splashFailed ready ");
}

}  // namespace
}  // namespace ember
