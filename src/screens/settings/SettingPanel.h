#pragma once

#include "screens/settings/UISettingListener.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class ListTogglesGroup;
class SettingPanelToggle;

/// The switches, the choice of language and the links. It changes nothing itself, and tells its display.
class SettingPanel : public PanelCommon {
public:
    static constexpr char settingNotice[] = "";  ///< The key of the text under the switches.
    static constexpr char settingNoticeUrl[] = "";
    static constexpr char ShareGuideKey[] = "ShareGuide";

    Ref<SettingPanelToggle> musicPanelToggle;
    Ref<SettingPanelToggle> soundPanelToggle;
    Ref<SettingPanelToggle> vibrationToggle;
    Ref<ListTogglesGroup> languageTogglesGroup;  ///< Its ids are the numbers of LanguageType.
    Ref<Text> settingNoticeText;
    Ref<SceneObject> shareRewardGo;  ///< Two levels below the share group, which is never shown.
    Ref<Text> shareRewardText;
    Ref<Text> gameIdText;
    Ref<SceneObject> bingingBtn;
    Ref<SceneObject> reviewBtn;

    static void Describe(Fields<SettingPanel>& fields);

    static bool s_ShowedShareGuide();
    static void setShowedShareGuide(bool showed);

    void Init(const SettingPanelData& panelData);

    void OnMusicToggle(bool isOn);
    void OnSoundToggle(bool isOn) { listener().OnSoundToggle(isOn); }
    void OnVibrationToggle(bool isOn) { listener().OnVibrationToggle(isOn); }
    void OnTestingModeToggle(bool isOn) { listener().OnTestMode(isOn); }
    void OnLanguageSelect(int type) { listener().OnLanguageType(type); }

    /// Only on iOS and in the editor.
    void OnClickReview();
    void OnClickFacebookWebsite();
    void OnClickWebsite();
    void OnClickShare();
    /// Opens the game's page in the store.
    Routine IE_GooglePlayReview();
    void UIFit() {}

private:
    void OnStart() override;
    void GoBackToView() override;

    UISettingListener& listener() { return *CachedInParents(uiSettingListener); }

    SettingPanelData m_SettingPanelData;
    Ref<UISettingListener> uiSettingListener;
};

/// Hides a link's button while the link has no address.
class LinkButton : public Component {
public:
    std::string setting;  ///< The address's key in settings.yaml.

    static void Describe(Fields<LinkButton>& fields);

private:
    void OnCreate() override;
};

}  // namespace ember
