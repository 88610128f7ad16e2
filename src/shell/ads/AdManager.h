#pragma once

#include "platform/scene/Ref.h"
#include "shell/ads/AdController.h"

namespace ember {

/// The game's one way to ads. It takes its networks in turn, and moves on after every ad.
///
/// An outcome comes at most once, as a delayed action, and so may outlive the scene that asked: Bind what touches an
/// object. A new request replaces the outcomes of the last one of its kind.
class AdManager : public Tracked {
public:
    using OnFail = AdController::TextAction;

    AdManager();

    void Init(std::vector<Ref<AdController>> controllers);
    const std::vector<Ref<AdController>>& adControllers() const { return m_AdControllers; }
    static int curBannerIndex();
    static void setCurBannerIndex(int index);

    bool isVideoReady() const;
    void LoadVideoAd();
    /// A network that never answers gives no outcome at all. One that rewards after its close gives onSkip, then onSuc.
    void PlayVideoAd(Action onSuc, Action onSkip, OnFail onFail);

    bool isInterstitialReady() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd(Action onSuc, Action onSkip, OnFail onFail);

    void ShowBanner();
    void HideBanner();

    void Release();
    void DisableBannerAndInterstitial();
    void EnableBannerAndInterstitial();

private:
    /// The ad of one kind that was last asked for.
    struct Request {
        Action onSuc;
        Action onSkip;
        OnFail onFail;
        bool succeeded = false;

        void DeliverSuccess();
        void DeliverSkip();
        void DeliverFailure(const std::string& reason);
    };

    /// Null for an index out of range, which the other three also log.
    AdController* At(int index) const;
    AdController* VideoController() const;
    AdController* InterstitialController() const;
    AdController* BannerController() const;
    AdController* AtOrLog(int index, const char* indexName) const;

    void BindVideo(AdController& controller);
    void BindInterstitial(AdController& controller);
    void BindBanner(AdController& controller);
    int NextIndex(int index) const;
    void RotateVideo();
    void RotateInterstitial();
    void RotateBanner();
    void CheckVideoTimeOut();

    std::vector<Ref<AdController>> m_AdControllers;
    int m_CurVideoIndex = -1;
    int m_CurInterstitialIndex = -1;
    Request m_Video;
    Request m_Interstitial;
    float m_VideoBeginTime = 0;
};

}  // namespace ember
