#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/scene/World.h"

namespace ember {

class AdCard;

enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

/// Ways in which ad networks go wrong, to try the game against. The setting "ads.behaviour" names the first one used.
enum class AdBehaviour {
    Normal,
    Unready,            ///< Never has an ad.
    FailInit,           ///< Does not start.
    Fail,               ///< Claims to have an ad, and fails to show it.
    Silent,             ///< Claims to have an ad, and never answers when asked to show it.
    CloseBeforeReward,  ///< Reports the close of a watched video first, and its reward after.
};
CONTENT_ENUM(AdBehaviour, Normal, Unready, FailInit, Fail, Silent, CloseBeforeReward);

/// The advertising mediation service: `World::Use<AdService>()`. It is a local one, whose ads are cards of the game's
/// own, and it takes any keys and placements. No event is raised inside the call that causes it.
class AdService final : public System {
public:
    Event<> onInitSuccess;
    Event<const std::string&> onInitFailed;

    Event<bool> onRewardedVideoAvailabilityChanged;
    Event<> onRewardedVideoShowed;
    Event<const std::string&> onRewardedVideoShowFailed;
    Event<> onRewardedVideoStarted;
    Event<> onRewardedVideoEnded;
    Event<> onRewardedVideoRewarded;
    Event<> onRewardedVideoClicked;
    Event<> onRewardedVideoClosed;

    Event<bool> onInterstitialAvailabilityChanged;
    Event<> onInterstitialShowed;
    Event<const std::string&> onInterstitialShowFailed;
    Event<> onInterstitialClicked;
    Event<> onInterstitialClosed;

    Event<> onBannerLoaded;
    Event<const std::string&, const std::string&> onBannerLoadFailed;  ///< The placement and the error.
    Event<> onBannerClicked;

    Event<> onSplashLoaded;
    Event<const std::string&> onSplashLoadFailed;
    Event<> onSplashShowed;
    Event<const std::string&> onSplashShowFailed;
    Event<> onSplashClicked;
    Event<> onSplashClosed;

    AdService();

    void Init(const std::string& appKey);
    void SetConsent(bool granted) { m_Consent = granted; }
    bool consent() const { return m_Consent; }
    /// Logs every request.
    void SetDebugMode(bool on) { m_DebugMode = on; }

    bool IsRewardedVideoReady() const { return ready(); }
    void ShowRewardedVideo(const std::string& placement);
    bool IsInterstitialReady() const { return ready(); }
    void ShowInterstitial(const std::string& placement);

    /// Answers "no fill" unless the setting "ads.banner" is on.
    void LoadBanner(const std::string& placement, BannerSize size, BannerPosition position);
    void DisplayBanner(const std::string& placement);
    void HideBanner(const std::string& placement);

    void LoadSplash(const std::string& placement);
    bool IsPromotionReady() const { return m_SplashLoaded && ready(); }
    /// The local promotion is a full-screen card, wherever it is asked for.
    void ShowPromotion(int width, int height, float scaleX, float scaleY, int angle);

    void setBehaviour(AdBehaviour behaviour) { m_Behaviour = behaviour; }

private:
    void BeginFrame() override;

    bool hasAds() const;
    bool ready() const;
    void Later(Action action) { m_Pending.push_back(std::move(action)); }
    void RaiseLater(Event<>& event);
    void Trace(std::string_view request, std::string_view argument) const;
    /// Empty when no card can be shown, which `failed` then hears.
    Ref<AdCard> OpenCard(Event<const std::string&>& failed, Event<>& showed, Event<>& clicked);

    AdBehaviour m_Behaviour;
    std::vector<Action> m_Pending;
    Ref<AdCard> m_Card;
    Ref<SceneObject> m_Banner;
    bool m_Started = false;
    bool m_Announced = false;  ///< The availability that was last reported.
    bool m_SplashLoaded = false;
    bool m_Consent = false;
    bool m_DebugMode = false;
};

}  // namespace ember
