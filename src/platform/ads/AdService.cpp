/*
 * Plays the part of an ad network with local cards and a banner. Requests put their outcomes into
 * m_Pending as actions, and BeginFrame runs them in order before it reports a change of
 * availability. Videos, interstitials and promotions share m_Card, so one of them on the screen
 * makes all three unavailable. m_Behaviour is consulted along the way to bend or withhold the
 * outcomes.
 */
#include "platform/ads/AdService.h"

#include "platform/ads/AdCard.h"
#include "platform/content/Resources.h"
#include "platform/content/Settings.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"

namespace ember {
namespace {

// A setting that cannot be read costs a warning and gives Normal, so a typing error does not stop
// the game.
AdBehaviour BehaviourFromSettings() {
    try {
        return ReadAs<AdBehaviour>(Node::Parse(Settings::Text("ads.behaviour"), "ads.behaviour"));
    } catch (const ContentError& error) {
        Log::Warning(error.what());
        return AdBehaviour::Normal;
    }
}

// Makes an object that a scene load leaves alone, since an ad or a banner may be up while the
// scene changes.
template <class T>
Ref<T> InstantiateLasting(std::string_view path) {
    const Ref<T> made = Instantiate(Resources::Require<T>(path));
    made->object().KeepAcrossLoads();
    return made;
}

}  // namespace

// The callbacks below hold a bare `this`: the service outlives both its own queue and every object.

AdService::AdService() : m_Behaviour(BehaviourFromSettings()) {}

void AdService::Init(const std::string& appKey) {
    Trace("init", appKey.empty() ? "without a key" : "with a key");
    // m_Started changes when the queue runs, not inside Init, so no ad is ready until then. The
    // behaviour is also read at that moment, and a setBehaviour call made in between still counts.
    Later([this] {
        m_Started = m_Behaviour != AdBehaviour::FailInit;
        if (m_Started)
            onInitSuccess.Raise();
        else
            onInitFailed.Raise("the service could not be started");
    });
}

void AdService::ShowRewardedVideo(const std::string& placement) {
    Trace("show video", placement);
    const Ref<AdCard> card = OpenCard(onRewardedVideoShowFailed, onRewardedVideoShowed, onRewardedVideoClicked);
    if (!card)
        return;

    RaiseLater(onRewardedVideoStarted);
    // Shared by both callbacks, which run after this function has returned. Normally the order is
    // ended, rewarded, closed; with CloseBeforeReward it is ended, closed, rewarded. If the card
    // closes before onFinished has run, the flag is still false and the close is reported without
    // a reward.
    const auto rewardOwed = std::make_shared<bool>(false);
    card->onFinished = [this, rewardOwed] {
        RaiseLater(onRewardedVideoEnded);
        if (m_Behaviour == AdBehaviour::CloseBeforeReward)
            *rewardOwed = true;
        else
            RaiseLater(onRewardedVideoRewarded);
    };
    card->onClosed = [this, rewardOwed] {
        RaiseLater(onRewardedVideoClosed);
        if (*rewardOwed)
            RaiseLater(onRewardedVideoRewarded);
    };
    card->PlayAsVideo();
}

void AdService::ShowInterstitial(const std::string& placement) {
    Trace("show interstitial", placement);
    if (const Ref<AdCard> card = OpenCard(onInterstitialShowFailed, onInterstitialShowed, onInterstitialClicked)) {
        card->onClosed = [this] { RaiseLater(onInterstitialClosed); };
        card->PlayAsInterstitial();
    }
}

void AdService::LoadBanner(const std::string& placement, BannerSize, BannerPosition position) {
    Trace("load banner", placement);
    Later([this, placement, position] {
        // Judged when the action runs, so a banner asked for right after Init finds the service
        // started: the queue keeps the order of the requests.
        if (!hasAds() || !Settings::Flag("ads.banner"))
            return onBannerLoadFailed.Raise(placement, "no fill");

        Destroy(m_Banner);
        m_Banner = InstantiateLasting<SceneObject>("Ads/Banner");
        const Ref<Button> strip = m_Banner->GetInChildren<Button>();
        strip->onClick.Add([this] { RaiseLater(onBannerClicked); });
        // Anchors and pivot share this edge. For the top it is 1, which stretches the strip from
        // (0, 1) to (1, 1) and hangs it from its upper side; for the bottom it is 0.
        const float edge = position == BannerPosition::Top ? 1 : 0;
        RectTransform& rect = RectTransform::Of(*strip);
        rect.setAnchors({{0, edge}, {1, edge}});
        rect.setPivot({0.5f, edge});
        World::Use<Widgets>().edgeStrip = rect;
        // A loaded banner stays hidden until DisplayBanner asks for it.
        m_Banner->SetActive(false);
        onBannerLoaded.Raise();
    });
}

void AdService::DisplayBanner(const std::string& placement) {
    Trace("display banner", placement);
    SetActive(m_Banner, true);
}

void AdService::HideBanner(const std::string& placement) {
    Trace("hide banner", placement);
    SetActive(m_Banner, false);
}

void AdService::LoadSplash(const std::string& placement) {
    Trace("load splash", placement);
    Later([this] {
        m_SplashLoaded = hasAds();
        if (m_SplashLoaded)
            onSplashLoaded.Raise();
        else
            onSplashLoadFailed.Raise("no fill");
    });
}

void AdService::ShowPromotion(int width, int height, float scaleX, float scaleY, int angle) {
    Trace("show promotion", Format("{} x {} at {}, {}, turned {}", width, height, scaleX, scaleY, angle));
    // Takes the loaded promotion even if the card then fails to open, so each attempt needs a
    // LoadSplash of its own.
    if (!std::exchange(m_SplashLoaded, false))
        return Later([this] { onSplashShowFailed.Raise("not loaded"); });
    if (const Ref<AdCard> card = OpenCard(onSplashShowFailed, onSplashShowed, onSplashClicked)) {
        card->onClosed = [this] { RaiseLater(onSplashClosed); };
        card->PlayAsInterstitial();
    }
}

void AdService::BeginFrame() {
    // The queue is emptied before its actions run. What a handler asks for in turn lands in the
    // fresh queue and waits for the next BeginFrame, and the list being walked does not change.
    for (const Action& action : std::exchange(m_Pending, {}))
        Guard(action);

    // After the outcomes, so that the next ad is never announced between a close and its late reward.
    if (const bool available = ready(); std::exchange(m_Announced, available) != available) {
        onRewardedVideoAvailabilityChanged.Raise(available);
        // For an interstitial, unavailable means that loading failed; one that is on the screen has not.
        if (available || !m_Card)
            onInterstitialAvailabilityChanged.Raise(available);
    }
}

bool AdService::hasAds() const {
    return m_Started && m_Behaviour != AdBehaviour::Unready;
}

// Nothing here clears m_Card. Ads become ready again because the reference tests as empty once the
// card has been destroyed.
bool AdService::ready() const {
    return hasAds() && !m_Card;
}

void AdService::RaiseLater(Event<>& event) {
    Later([raised = &event] { raised->Raise(); });
}

void AdService::Trace(std::string_view request, std::string_view argument) const {
    if (m_DebugMode)
        Log::Info(Format("ads: {} ({})", request, argument));
}

// Queues the showed event before it returns, so that it comes ahead of whatever the caller queues
// next.
Ref<AdCard> AdService::OpenCard(Event<const std::string&>& failed, Event<>& showed, Event<>& clicked) {
    // Tested first, so a silent service gives no failure event even when it has not started.
    if (m_Behaviour == AdBehaviour::Silent)
        return {};
    if (!ready() || m_Behaviour == AdBehaviour::Fail) {
        Later([event = &failed, error = ready() ? "the ad could not be played" : "not ready"] { event->Raise(error); });
        return {};
    }
    m_Card = InstantiateLasting<AdCard>("Ads/AdCard");
    m_Card->onClicked = [this, event = &clicked] { RaiseLater(*event); };
    RaiseLater(showed);
    return m_Card;
}

}  // namespace ember
