/*
 * Passes requests for videos, interstitials and banners to one ad network at a time, with a
 * separate turn for each kind. Init must come first: it sets up the networks, binds their video
 * and interstitial callbacks and chooses the starting turns. Playing a video or showing an
 * interstitial stores the outcomes in that kind's Request; the network answers through the
 * callbacks, which deliver an outcome and rotate. A rotation moves to the next network, if there
 * is more than one, and loads again. The banner's turn lives in Prefs and so lasts between runs.
 */
#include "shell/ads/AdManager.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "platform/services/Random.h"
#include "platform/storage/Prefs.h"

namespace ember {
namespace {

constexpr char kBannerIndexKey[] = "BannerAdIndex";
constexpr char kNoAd[] = "no ad";
constexpr float videoTimeOutSec = 30;
/// The game clock and the real one are read as floats, and may round apart.
constexpr float kClockTolerance = 0.01f;

AdController::TextAction Logs(std::string line, void (*write)(std::string_view) = Log::Info) {
    return [line = std::move(line), write](const std::string& text) { write(line + text); };
}

}  // namespace

// The flag stays set until the next request replaces the whole Request, which is how a later close
// or timeout knows to do nothing. The exchange empties onSuc, so a repeated event cannot deliver
// it twice.
void AdManager::Request::DeliverSuccess() {
    succeeded = true;
    DoActionDelay::DelayAction(0, std::exchange(onSuc, {}));
}

void AdManager::Request::DeliverSkip() {
    DoActionDelay::DelayAction(0, std::exchange(onSkip, {}));
}

// The reason is copied into the action, because the event's own string may be gone by the time it
// runs.
void AdManager::Request::DeliverFailure(const std::string& reason) {
    DoActionDelay::DelayAction(0, [action = std::exchange(onFail, {}), reason] { Call(action, reason); });
}

AdManager::AdManager() {
    Log::Info("new ad manager");
}

void AdManager::Init(std::vector<Ref<AdController>> controllers) {
    m_AdControllers = std::move(controllers);
    for (const Ref<AdController>& controller : m_AdControllers) {
        controller->Init();
        BindVideo(*controller);
        BindInterstitial(*controller);
    }
    const int count = int(m_AdControllers.size());
    if (count > 0) {
        // Only a negative index, meaning no turn chosen yet, gets a random start. A banner turn
        // saved by an earlier run is therefore kept.
        for (int* index : {&m_CurVideoIndex, &m_CurInterstitialIndex}) {
            if (*index < 0)
                *index = Random::Range(0, count);
        }
        if (curBannerIndex() < 0)
            setCurBannerIndex(Random::Range(0, count));
    }
    Log::Info(Format("ad controllers count:{0}", count));
}

int AdManager::curBannerIndex() {
    return Prefs::GetInt(kBannerIndexKey, -1);
}

void AdManager::setCurBannerIndex(int index) {
    Prefs::SetInt(kBannerIndexKey, index);
}

void AdManager::Release() {
    for (const Ref<AdController>& controller : m_AdControllers)
        controller->Release();
}

void AdManager::DisableBannerAndInterstitial() {
    if (AdController* controller = At(m_CurInterstitialIndex))
        controller->DisableBannerAndInterstitial();
}

void AdManager::EnableBannerAndInterstitial() {
    if (AdController* controller = At(m_CurInterstitialIndex))
        controller->EnableBannerAndInterstitial();
}

AdController* AdManager::At(int index) const {
    return index >= 0 && index < std::ssize(m_AdControllers) ? m_AdControllers[index].get() : nullptr;
}

AdController* AdManager::AtOrLog(int index, const char* indexName) const {
    if (!At(index)) {
        GameDebug::LogError(
            Format("out of range,{0}:{1}   m_AdControllers.Count:{2}", indexName, index, m_AdControllers.size()));
    }
    return At(index);
}

// Steps round the networks and brings an index out of range back in. With 3 networks, 2 gives 0,
// -1 gives 0, and 7 gives 7 % 3 + 1 = 2. The count must not be zero, so callers test the size
// first.
int AdManager::NextIndex(int index) const {
    const int count = int(m_AdControllers.size());
    return (std::max(index, -1) % count + 1) % count;
}

// Rewarded videos

AdController* AdManager::VideoController() const {
    return AtOrLog(m_CurVideoIndex, "m_CurVideoIndex");
}

// Uses At rather than VideoController, so that asking with no network logs no error.
bool AdManager::isVideoReady() const {
    return At(m_CurVideoIndex) && At(m_CurVideoIndex)->IsVideoReady();
}

void AdManager::LoadVideoAd() {
    if (AdController* controller = VideoController())
        controller->LoadVideoAd();
}

// Assigning the whole Request also resets succeeded, so the last video's reward does not count for
// this one. With no network in range, onFail runs within this call instead of as a delayed action.
void AdManager::PlayVideoAd(Action onSuc, Action onSkip, OnFail onFail) {
    m_Video = {std::move(onSuc), std::move(onSkip), std::move(onFail)};
    m_VideoBeginTime = Time::time();
    if (AdController* controller = VideoController())
        controller->PlayVideoAd();
    else
        Call(std::exchange(m_Video.onFail, {}), kNoAd);
    DoActionDelay::DelayAction(videoTimeOutSec, Bind(&AdManager::CheckVideoTimeOut));
}

// Each play starts its own timer, and an earlier one must not act on a newer video. With plays at
// 100 and 110 s, the first timer fires at 130, sees 20 s since the last begin and returns; the
// second fires at 140 and sees 30. No outcome is delivered here; only the turn moves on.
void AdManager::CheckVideoTimeOut() {
    if (m_Video.succeeded || Time::time() - m_VideoBeginTime < videoTimeOutSec - kClockTolerance)
        return;
    GameDebug::LogError("播放广告没有返回");
    RotateVideo();
}

void AdManager::BindVideo(AdController& controller) {
    controller.onVideoAdLoaded = Logs("OnVideoAdLoaded event received");
    controller.onVideoAdFailedToLoad = Logs("OnVideoAdFailedToLoad event received with message: ", Log::Error);
    controller.onVideoAdOpening = [] { Log::Info("OnVideoAdOpening event received"); };
    controller.onVideoAdFailedToShow = Bind([this](const std::string& text) {
        Log::Info("OnVideoAdFailedToShow event received with message: " + text);
        m_Video.DeliverFailure(text);
        RotateVideo();
    });
    controller.onVideoAdClosed = Bind([this] {
        // The reward has already rotated the networks. Going on would rotate a second time and
        // deliver onSkip after onSuc.
        if (m_Video.succeeded) {
            Log::Info("Video play suc ,ignore close event");
            return;
        }
        Log::Info("OnVideoAdClosed event received");
        m_Video.DeliverSkip();
        RotateVideo();
    });
    controller.onVideoPlaySuc = Bind([this](const std::string& text) {
        Log::Info("OnVideoPlaySuc event received " + text);
        m_Video.DeliverSuccess();
        RotateVideo();
    });
}

// The old network's callbacks are released so that its late events no longer move the turn. The
// next one is bound again, because its own were released when it last gave up its turn. A single
// network keeps its callbacks and just loads again.
void AdManager::RotateVideo() {
    if (m_AdControllers.size() > 1) {
        m_AdControllers[m_CurVideoIndex]->ReleaseVideoEvent();
        m_CurVideoIndex = NextIndex(m_CurVideoIndex);
        AdController& next = *m_AdControllers[m_CurVideoIndex];
        BindVideo(next);
        GameDebug::Log(std::string("加载下一类广告：") + typeid(next).name());
    }
    LoadVideoAd();
}

// Interstitials

AdController* AdManager::InterstitialController() const {
    return AtOrLog(m_CurInterstitialIndex, "m_CurInterstitialIndex");
}

bool AdManager::isInterstitialReady() const {
    return At(m_CurInterstitialIndex) && At(m_CurInterstitialIndex)->IsInterstitialReady();
}

void AdManager::LoadInterstitialAd() {
    if (AdController* controller = InterstitialController())
        controller->LoadInterstitialAd();
}

// Unlike a video, this has no timer: if the network stays silent, the request stays open until the
// next one replaces it.
void AdManager::ShowInterstitialAd(Action onSuc, Action onSkip, OnFail onFail) {
    m_Interstitial = {std::move(onSuc), std::move(onSkip), std::move(onFail)};
    if (AdController* controller = InterstitialController())
        controller->ShowInterstitialAd();
    else
        Call(std::exchange(m_Interstitial.onFail, {}), kNoAd);
}

void AdManager::BindInterstitial(AdController& controller) {
    controller.onInterstitialAdLoaded = Logs("OnInterstitialAdLoaded event received");
    controller.onInterstitialAdFailedToLoad = Logs("OnInterstitialAdFailedToLoad event received with message: ");
    controller.onInterstitialAdOpening = Logs("OnInterstitialAdOpening event received");
    controller.onInterstitialAdLeavingApplication = Logs("OnInterstitialAdLeavingApplication event received");
    controller.onInterstitialAdSuc = Bind([this](const std::string&) {
        Log::Info("OnInterstitialAdSuc event received");
        RotateInterstitial();
        m_Interstitial.DeliverSuccess();
    });
    controller.onInterstitialAdFail = Bind([this](const std::string& text) {
        Log::Info("OnInterstitialAdFail event received with message: " + text);
        RotateInterstitial();
        m_Interstitial.DeliverFailure(text);
    });
    controller.onInterstitialAdClosed = Bind([this](const std::string&) {
        Log::Info("OnInterstitialAdClosed event received");
        RotateInterstitial();
        if (m_Interstitial.succeeded)
            Log::Info("InterstitialAd showed suc,ignore close event");
        else
            m_Interstitial.DeliverSkip();
    });
}

// Releases and binds interstitial callbacks only, so a video under way on the same network keeps
// its own.
void AdManager::RotateInterstitial() {
    if (m_AdControllers.size() > 1) {
        m_AdControllers[m_CurInterstitialIndex]->ReleaseInterstitialEvent();
        m_CurInterstitialIndex = NextIndex(m_CurInterstitialIndex);
        BindInterstitial(*m_AdControllers[m_CurInterstitialIndex]);
    }
    LoadInterstitialAd();
}

// The banner

AdController* AdManager::BannerController() const {
    return AtOrLog(curBannerIndex(), "curBannerIndex");
}

void AdManager::ShowBanner() {
    const int count = int(m_AdControllers.size());
    if (count == 0)
        return;
    // The saved turn may come from a run with more networks. With 4 saved and 3 networks,
    // BannerController logs the index and returns null, and 4 % 3 makes the turn 1.
    if (curBannerIndex() >= count && !BannerController())
        setCurBannerIndex(curBannerIndex() % count);
    if (AdController* controller = BannerController()) {
        BindBanner(*controller);
        controller->ShowBanner();
    }
}

// Hiding also ends the turn: the next in line loads its banner right away, but its callbacks are
// bound only when ShowBanner reaches it.
void AdManager::HideBanner() {
    if (AdController* controller = BannerController())
        controller->HideBanner();
    RotateBanner();
}

// A banner that showed, failed to show or closed ends the turn alike, while a failed load is only
// logged.
void AdManager::BindBanner(AdController& controller) {
    const AdController::TextAction rotate = Bind([this](const std::string&) { RotateBanner(); });
    controller.onBannerAdLoaded = Logs("OnBannerAdLoaded event received");
    controller.onBannerAdFailedToLoad = Logs("OnBannerAdFailedToLoad event received with message: ", Log::Error);
    controller.onBannerShowSuc = rotate;
    controller.onBannerShowFailed = rotate;
    controller.onBannerAdOpening = Logs("OnBannerAdOpened event received", Log::Error);
    controller.onBannerAdClosed = rotate;
    controller.onBannerAdLeavingApplication = Logs("OnBannerAdLeavingApplication event received");
}

void AdManager::RotateBanner() {
    if (m_AdControllers.size() > 1) {
        // For a saved index out of range there is nothing to release, and NextIndex then brings
        // the index back in.
        if (AdController* controller = At(curBannerIndex()))
            controller->ReleaseBannerEvent();
        setCurBannerIndex(NextIndex(curBannerIndex()));
    }
    if (AdController* controller = At(curBannerIndex()))
        controller->LoadBanner();
}

}  // namespace ember
