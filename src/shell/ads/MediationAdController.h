#pragma once

#include "platform/scene/Component.h"
#include "shell/ads/AdController.h"

namespace ember {

/// Drives the platform's mediation service, and turns its events into the callbacks of an AdController.
class MediationAdController : public Component, public AdController {
public:
    /// 1 on Android and 2 on iOS. Elsewhere 0, for which the key and the placements are empty.
    static int curAdType();
    static std::string appKey() { return Setting("appKey"); }
    static std::string splashAdUnitId() { return Setting("splash"); }
    static std::string bannerAdUnitId() { return Setting("banner"); }
    static std::string interstitialAdUnitId() { return Setting("interstitial"); }
    static std::string rewardAdUnitId() { return Setting("reward"); }
    /// A banner has loaded. There is never a second one.
    bool showedBanner() const { return m_ShowedBanner; }

    void Init() override;
    void LoadVideoAd() override;
    void PlayVideoAd() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void Release() override { HideBanner(); }
    bool IsVideoReady() const override;
    bool IsInterstitialReady() const override;
    void ReleaseBannerEvent() override;
    void ReleaseInterstitialEvent() override;
    void ReleaseVideoEvent() override;
    void DisableBannerAndInterstitial() override;
    void EnableBannerAndInterstitial() override;

    void LoadSplash();
    void ShowSplash();
    void ShowTestSuite();

private:
    static std::string Setting(std::string_view name);

    void OnCreate() override { object().KeepAcrossLoads(); }
    void SubscribeToAds();

    void SdkInitSuccessEvent();
    void SdkInitFailedEvent(const std::string& message);
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdShowedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdClosedEvent();
    void InterstitialAdAvailabilityChangedEvent(bool available);
    void InterstitialAdShowedEvent();
    void InterstitialAdShowFailedEvent(const std::string& code);
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();
    void BannerLoadSuccessEvent();
    void BannerLoadFailedEvent(const std::string& placement, const std::string& error);
    void BannerClickedEvent();
    void SplashAdLoadSuccessEvent();

    // The service reports a video's reward and its close in either order; these two pass the reward on once.
    bool m_VideoClosed = false;
    bool m_VideoSuc = false;
    bool m_Disabled = false;  ///< Of the banner and the interstitials.
    bool m_ShowedBanner = false;
};

}  // namespace ember
