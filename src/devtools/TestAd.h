#pragma once

#include "platform/scene/Component.h"
#include "shell/ads/AdManager.h"

namespace ember {

/// Buttons for an ad manager with no networks: they show what a request comes to when there is no ad.
class TestAd : public Component {
public:
    static void Describe(Fields<TestAd>& fields);

    void LoadVideoAd() { m_AdManager->LoadVideoAd(); }
    void PlayVideoAd() { Request(&AdManager::PlayVideoAd); }
    void LoadInterstitialAd() { m_AdManager->LoadInterstitialAd(); }
    void ShowInterstitialAd() { Request(&AdManager::ShowInterstitialAd); }
    /// An interstitial can only be closed by its viewer.
    void HideInterstitialAd() {}
    void ShowBanner() { m_AdManager->ShowBanner(); }
    void HideBanner() { m_AdManager->HideBanner(); }

private:
    void OnStart() override { m_AdManager.emplace(); }
    void Request(void (AdManager::*show)(Action, Action, AdManager::OnFail));

    std::optional<AdManager> m_AdManager;
};

/// Buttons that go straight to one network's wrapper.
class AdControllerButtons : public Component {
public:
    Ref<Component> adController;

    static void Describe(Fields<AdControllerButtons>& fields);

    /// Starts the wrapper, as an ad manager would.
    void Init() { controller().Init(); }
    void LoadVideoAd() { controller().LoadVideoAd(); }
    void PlayVideoAd() { controller().PlayVideoAd(); }
    void LoadInterstitialAd() { controller().LoadInterstitialAd(); }
    void ShowInterstitialAd() { controller().ShowInterstitialAd(); }
    void HideInterstitialAd() {}
    void LoadBanner() { controller().LoadBanner(); }
    void ShowBanner() { controller().ShowBanner(); }
    void HideBanner() { controller().HideBanner(); }

private:
    AdController& controller() const { return *adController.As<AdController>(); }
};

class TestAdColonyAd : public AdControllerButtons {};
class TestMopubAd : public AdControllerButtons {};

}  // namespace ember
