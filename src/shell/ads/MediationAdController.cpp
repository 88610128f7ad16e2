/*
 * Stands between AdManager and the platform's AdService: calls go down to the service, and its
 * events come back up as AdController callbacks. Init must come first, as it subscribes to the
 * events and starts the service, whose success event then begins the first loads. The service
 * loads videos and interstitials by itself, so their load calls only log, while banners and the
 * splash are requested by id. Two flags settle the order of a video's reward and close, and
 * m_Disabled holds back banners and interstitials but not videos.
 */
#include "shell/ads/MediationAdController.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "core/Localization.h"
#include "platform/ads/AdService.h"
#include "platform/content/Fields.h"
#include "platform/content/Settings.h"
#include "platform/services/Device.h"

namespace ember {
namespace {

constexpr char kVideoPlacement[] = "Battle";
constexpr char kInterstitialPlacement[] = "Result";
constexpr int kAndroid = 1;
constexpr int kIOS = 2;
constexpr int kPromotionWidth = 132;
/// Between the first loads after the service has started.
constexpr float kLoadInterval = 1;

AdService& Service() {
    return World::Use<AdService>();
}

}  // namespace

REGISTER_COMPONENT(MediationAdController);

int MediationAdController::curAdType() {
    if (Device::platform() == Device::Platform::Android)
        return kAndroid;
    if (Device::platform() == Device::Platform::IOS)
        return kIOS;
    GameDebug::LogError(Format("ad current unsupport platform:{0}", Device::NameOf(Device::platform())));
    return 0;
}

// The platform becomes part of the key: on Android, "banner" reads ads.android.banner. On an
// unsupported platform, each call also logs the error from curAdType.
std::string MediationAdController::Setting(std::string_view name) {
    const int type = curAdType();
    return type == 0 ? "" : Settings::Text(Format("ads.{}.{}", type == kAndroid ? "android" : "ios", name));
}

void MediationAdController::Init() {
    Log::Info(Format("ad placements: splash {0}, banner {1}, interstitial {2}, reward {3}", splashAdUnitId(),
                     bannerAdUnitId(), interstitialAdUnitId(), rewardAdUnitId()));
    AdService& service = Service();
    // Both results are subscribed to before service.Init, so that one raised from inside that call
    // is not missed.
    service.onInitSuccess.Add(Bind(&MediationAdController::SdkInitSuccessEvent));
    service.onInitFailed.Add(Bind(&MediationAdController::SdkInitFailedEvent));
    service.Init(appKey());
    service.SetConsent(true);
    SubscribeToAds();
    service.SetDebugMode(false);
}

void MediationAdController::SubscribeToAds() {
    using Self = MediationAdController;
    AdService& service = Service();
    service.onRewardedVideoAvailabilityChanged.Add(Bind(&Self::RewardedVideoAvailabilityChangedEvent));
    service.onRewardedVideoShowed.Add(Bind(&Self::RewardedVideoAdShowedEvent));
    service.onRewardedVideoShowFailed.Add(Bind(&Self::RewardedVideoAdShowFailedEvent));
    service.onRewardedVideoStarted.Add(Bind(&Self::RewardedVideoAdStartedEvent));
    service.onRewardedVideoEnded.Add(Bind(&Self::RewardedVideoAdEndedEvent));
    service.onRewardedVideoRewarded.Add(Bind(&Self::RewardedVideoAdRewardedEvent));
    service.onRewardedVideoClicked.Add(Bind(&Self::RewardedVideoAdClickedEvent));
    service.onRewardedVideoClosed.Add(Bind(&Self::RewardedVideoAdClosedEvent));

    service.onInterstitialAvailabilityChanged.Add(Bind(&Self::InterstitialAdAvailabilityChangedEvent));
    service.onInterstitialShowed.Add(Bind(&Self::InterstitialAdShowedEvent));
    service.onInterstitialShowFailed.Add(Bind(&Self::InterstitialAdShowFailedEvent));
    service.onInterstitialClicked.Add(Bind(&Self::InterstitialAdClickedEvent));
    service.onInterstitialClosed.Add(Bind(&Self::InterstitialAdClosedEvent));

    service.onBannerLoaded.Add(Bind(&Self::BannerLoadSuccessEvent));
    service.onBannerLoadFailed.Add(Bind(&Self::BannerLoadFailedEvent));
    service.onBannerClicked.Add(Bind(&Self::BannerClickedEvent));

    service.onSplashLoaded.Add(Bind(&Self::SplashAdLoadSuccessEvent));
    service.onSplashLoadFailed.Add([](const std::string& error) { Log::Info("Splash ad failed to load: " + error); });
    service.onSplashShowed.Add([] { Log::Info("Splash ad showed."); });
    service.onSplashClicked.Add([] { Log::Info("Splash ad clicked."); });
    service.onSplashClosed.Add([] { Log::Info("Splash ad did close."); });
    service.onSplashShowFailed.Add([](const std::string& error) { Log::Info("Splash ad failed to show: " + error); });
}

// Spreads the first loads out: the banner at once, the video after 1 s and the interstitial after
// 2 s, because the second delay starts inside the first delayed action.
void MediationAdController::SdkInitSuccessEvent() {
    GameDebug::LogError("SdkInitSuccessEvent");
    LoadBanner();
    DoActionDelay::DelayAction(kLoadInterval, Bind([this] {
                                   LoadVideoAd();
                                   DoActionDelay::DelayAction(kLoadInterval,
                                                              Bind(&MediationAdController::LoadInterstitialAd));
                               }));
}

void MediationAdController::SdkInitFailedEvent(const std::string& message) {
    GameDebug::LogError("SdkInitFailedEvent:" + message);
}

// The flag stays set until EnableBannerAndInterstitial; meanwhile the load and show calls of both
// kinds do nothing. HideBanner does not test it, so the banner can still be taken down.
void MediationAdController::DisableBannerAndInterstitial() {
    m_Disabled = true;
    HideBanner();
}

// The flag has to be cleared before the two loads, since both test it.
void MediationAdController::EnableBannerAndInterstitial() {
    m_Disabled = false;
    LoadBanner();
    LoadInterstitialAd();
}

void MediationAdController::ShowTestSuite() {
    Log::Info("ShowTestSuite!");
}

// Rewarded videos

bool MediationAdController::IsVideoReady() const {
    return Service().IsRewardedVideoReady();
}

void MediationAdController::LoadVideoAd() {
    Log::Info("LoadVideoAd");  // The service loads by itself.
}

// Forgets the last video's reward, so that a close without a new one is not taken for a success.
// When no video is ready, the failure is reported within this call, with a localized text that
// AdManager passes to onFail as the reason.
void MediationAdController::PlayVideoAd() {
    m_VideoSuc = false;
    if (IsVideoReady()) {
        Service().ShowRewardedVideo(kVideoPlacement);
        return;
    }
    GameDebug::LogError("Video ad has not ready");
    Call(onVideoAdFailedToShow, Localization::instance().GetValue("ad_not_ready"));
}

// Two statements, because an Action takes no text and cannot share a chained assignment with a
// TextAction.
void MediationAdController::ReleaseVideoEvent() {
    onVideoAdLoaded = onVideoAdFailedToLoad = onVideoAdFailedToShow = onVideoPlaySuc = nullptr;
    onVideoAdOpening = onVideoAdClosed = nullptr;
}

// A newly available video clears the mark left by the last close, so that its reward waits for its
// own close.
void MediationAdController::RewardedVideoAvailabilityChangedEvent(bool available) {
    Log::Info("RewardedVideoAvailabilityChangedEvent:" + TextOf(available));
    if (available) {
        m_VideoClosed = false;
        Call(onVideoAdLoaded, "");
    }
}

void MediationAdController::RewardedVideoAdShowedEvent() {
    Log::Info("Rewarded video ad showed.");
}

void MediationAdController::RewardedVideoAdShowFailedEvent(const std::string& error) {
    Log::Info("Rewarded video ad failed to show: " + error);
    Call(onVideoAdFailedToShow, error);
}

void MediationAdController::RewardedVideoAdStartedEvent() {
    Log::Info("Rewarded video ad started.");
}

void MediationAdController::RewardedVideoAdEndedEvent() {
    Log::Info("Rewarded video ad ended.");
}

// If the reward comes first, it is only noted, and the close passes it on as onVideoPlaySuc. If
// the close comes first, onVideoAdClosed has already gone out, and the late reward is passed on
// from here at once.
void MediationAdController::RewardedVideoAdRewardedEvent() {
    Log::Info("Rewarded video ad rewarded.");
    if (m_VideoClosed)
        Call(onVideoPlaySuc, "");
    else
        m_VideoSuc = true;
}

// The click is what gets passed on as opening; the showed and started events are only logged.
void MediationAdController::RewardedVideoAdClickedEvent() {
    Log::Info("Rewarded video ad clicked.");
    Call(onVideoAdOpening);
}

void MediationAdController::RewardedVideoAdClosedEvent() {
    Log::Info("Rewarded video ad did close  m_VideoSuc:" + TextOf(m_VideoSuc));
    if (m_VideoSuc) {
        Call(onVideoPlaySuc, "");
    } else {
        m_VideoClosed = true;
        Call(onVideoAdClosed);
    }
}

// Interstitials

bool MediationAdController::IsInterstitialReady() const {
    return Service().IsInterstitialReady();
}

void MediationAdController::LoadInterstitialAd() {
    if (!m_Disabled)
        Log::Info("LoadInterstitialAd");  // The service loads by itself.
}

// While disabled, the call ends without a callback. Otherwise an ad that is not ready is reported
// at once as a failure with an empty text.
void MediationAdController::ShowInterstitialAd() {
    if (m_Disabled)
        return;
    if (IsInterstitialReady()) {
        Service().ShowInterstitial(kInterstitialPlacement);
        return;
    }
    GameDebug::LogError("Interstitial has not ready");
    Call(onInterstitialAdFail, "");
}

void MediationAdController::ReleaseInterstitialEvent() {
    GameDebug::LogError("ReleaseInterstitialEvent");
    onInterstitialAdLoaded = onInterstitialAdFailedToLoad = onInterstitialAdOpening = nullptr;
    onInterstitialAdClosed = onInterstitialAdLeavingApplication = nullptr;
}

// Availability stands in for the result of a load, so becoming unavailable is passed on as a
// failed load.
void MediationAdController::InterstitialAdAvailabilityChangedEvent(bool available) {
    if (available) {
        Log::Info("Interstitial ad loaded.");
        Call(onInterstitialAdLoaded, "");
    } else {
        Log::Info("Interstitial ad failed to load with error: unavailable");
        Call(onInterstitialAdFailedToLoad, "unavailable");
    }
}

void MediationAdController::InterstitialAdShowedEvent() {
    Log::Info("Interstitial ad showed.");
}

// The error code goes to the log only; the callback gets an empty text.
void MediationAdController::InterstitialAdShowFailedEvent(const std::string& code) {
    Log::Info("Interstitial ad failed to load with error: " + code);
    Call(onInterstitialAdFail, "");
}

void MediationAdController::InterstitialAdClickedEvent() {
    Log::Info("Interstitial ad clicked.");
    Call(onInterstitialAdOpening, "");
}

// ReleaseInterstitialEvent clears this callback, so a close that comes after it is only logged.
// AdManager takes the close as a skip unless a success came before it.
void MediationAdController::InterstitialAdClosedEvent() {
    Log::Info("Interstitial ad did close.");
    if (onInterstitialAdClosed)
        Call(onInterstitialAdClosed, "");
    else
        GameDebug::LogError("on interstitial close event null");
}

// The banner

void MediationAdController::LoadBanner() {
    // This class never resets m_ShowedBanner, so no request goes out after the first successful
    // load. A failed load leaves it false, and a later call can try again.
    if (!m_Disabled && !m_ShowedBanner)
        Service().LoadBanner(bannerAdUnitId(), BannerSize::Standard, BannerPosition::Bottom);
}

// Only asks for the load; the banner appears when BannerLoadSuccessEvent displays it.
void MediationAdController::ShowBanner() {
    if (m_Disabled)
        return;
    Log::Info("ShowBanner");
    LoadBanner();
}

void MediationAdController::HideBanner() {
    Log::Info("HideBanner");
    Service().HideBanner(bannerAdUnitId());
}

void MediationAdController::ReleaseBannerEvent() {
    onBannerAdLoaded = onBannerAdFailedToLoad = onBannerAdOpening = nullptr;
    onBannerAdClosed = onBannerAdLeavingApplication = nullptr;
}

// The flag is set before the callback, so a LoadBanner made from inside it requests nothing.
// Loading alone does not show a banner here, hence the DisplayBanner call at the end.
void MediationAdController::BannerLoadSuccessEvent() {
    Log::Info("Banner loaded");
    m_ShowedBanner = true;
    Call(onBannerAdLoaded, "");
    Service().DisplayBanner(bannerAdUnitId());
}

void MediationAdController::BannerLoadFailedEvent(const std::string& /*placement*/, const std::string& error) {
    Log::Info("Banner failed to load with error: " + error);
    Call(onBannerAdFailedToLoad, error);
}

void MediationAdController::BannerClickedEvent() {
    Log::Info("Banner clicked.");
    Call(onBannerAdOpening, "");
}

// The splash

void MediationAdController::LoadSplash() {
    Log::Info("LoadSplash");
    Service().LoadSplash(splashAdUnitId());
}

// Puts up the service's promotion if one is ready, and does nothing otherwise.
// SplashAdLoadSuccessEvent also ends here, so a loaded splash triggers the same check.
void MediationAdController::ShowSplash() {
    if (Service().IsPromotionReady())
        Service().ShowPromotion(kPromotionWidth, 0, 0, 0, 0);
}

void MediationAdController::SplashAdLoadSuccessEvent() {
    Log::Info("Splash ad loaded.");
    ShowSplash();
}

}  // namespace ember
