#pragma once

#include "screens/settings/UISettingListener.h"
#include "ui/navigation/ViewController.h"
#include "ui/panel/ViewPath.h"

namespace ember {

class SettingPanel;

/// The settings, laid over the home screen. A switch takes effect at once; a language at the next start.
class GameSettingViewController : public ViewController, public UISettingListener {
public:
    std::string uiPrefabPath = ViewPath::SettingPanel;

    void WillLoadView() override;
    void DidLoadView() override;
    void WillHideView() override;
    void OnViewDelete() override;

    void OnMusicToggle(bool isOn) override;
    void OnSoundToggle(bool isOn) override;
    void OnVibrationToggle(bool isOn) override;
    void OnLanguageType(int type) override;
    void OnTestMode(bool isOn) override;

private:
    void AskForRestart(LanguageType language);
    void ShowSettings();

    SettingPanelData m_SettingPanelData;
    Ref<SettingPanel> m_GameSettingPanel;
};

}  // namespace ember
