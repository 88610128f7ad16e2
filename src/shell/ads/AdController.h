/*
 * Declares the calls AdManager makes on an ad network and the callbacks through which the network
 * reports back. A play or show call returns nothing, so its outcome has to come through a callback
 * of the same kind. The callbacks are plain public fields holding one function each, so binding
 * one replaces what was bound before.
 */
#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace ember {

/// The wrapper of one ad network.
class AdController {
public:
    using TextAction = std::function<void(const std::string&)>;

    TextAction onBannerAdLoaded;
    TextAction onBannerAdFailedToLoad;
    TextAction onBannerShowSuc;
    TextAction onBannerShowFailed;
    TextAction onBannerAdOpening;
    TextAction onBannerAdClosed;
    TextAction onBannerAdLeavingApplication;

    TextAction onInterstitialAdLoaded;
    TextAction onInterstitialAdFailedToLoad;
    TextAction onInterstitialAdSuc;
    TextAction onInterstitialAdFail;
    TextAction onInterstitialAdOpening;
    TextAction onInterstitialAdClosed;
    TextAction onInterstitialAdLeavingApplication;

    TextAction onVideoAdLoaded;
    TextAction onVideoAdFailedToLoad;
    Action onVideoAdOpening;
    TextAction onVideoAdFailedToShow;
    TextAction onVideoPlaySuc;  ///< The reward.
    Action onVideoAdClosed;

    virtual void Init() = 0;
    virtual void LoadVideoAd() = 0;
    virtual void PlayVideoAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void Release() = 0;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Each clears that kind's callbacks.
    virtual void ReleaseBannerEvent() = 0;
    virtual void ReleaseInterstitialEvent() = 0;
    virtual void ReleaseVideoEvent() = 0;
    virtual void LoadBanner() = 0;
    virtual void DisableBannerAndInterstitial() = 0;
    virtual void EnableBannerAndInterstitial() = 0;

protected:
    // Protected and not virtual, so code outside the class family cannot delete a network through
    // this interface; the concrete type governs its own destruction.
    ~AdController() = default;
};

}  // namespace ember
