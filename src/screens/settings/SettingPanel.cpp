/*
 * Shows the settings and passes each change on to the listener found among its parents. OnStart
 * ties the switches to the panel's handlers, and Init fills them from the data it is given. Init
 * runs the same path as a tap, so the listener also hears values that have not changed and must
 * cope with that. The links are looked up by key in the settings, and LinkButton hides a button
 * whose key has no text.
 */
#include "screens/settings/SettingPanel.h"

#include "platform/content/Settings.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Text.h"
#include "screens/MenuPanel.h"
#include "screens/settings/SettingPanelToggle.h"
#include "ui/controls/ListTogglesGroup.h"

namespace ember {
namespace {

// Takes the key of a setting, not the address itself.
void OpenLink(std::string_view setting) {
    Device::OpenLink(Settings::Text(setting));
}

// Calls the change handler by hand, so that picture and callback follow even when the toggle
// already had this value. A switch that the panel lacks is skipped.
void ShowSwitch(Ref<SettingPanelToggle> toggle, bool isOn) {
    if (!toggle)
        return;
    toggle->setIsOn(isOn);
    toggle->OnToggleValueChange(toggle->isOn());
}

}  // namespace

// The language group, the notice text and the share object are used without a null check, so they
// are required. The switches may be missing, as OnStart and ShowSwitch test for them.
void SettingPanel::Describe(Fields<SettingPanel>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Add("musicPanelToggle", &SettingPanel::musicPanelToggle);
    fields.Add("soundPanelToggle", &SettingPanel::soundPanelToggle);
    fields.Add("vibrationToggle", &SettingPanel::vibrationToggle);
    fields.Require("languageTogglesGroup", &SettingPanel::languageTogglesGroup);
    fields.Require("settingNoticeText", &SettingPanel::settingNoticeText);
    fields.Require("shareRewardGo", &SettingPanel::shareRewardGo);
    fields.Add("shareRewardText", &SettingPanel::shareRewardText);
    fields.Add("gameIdText", &SettingPanel::gameIdText);
    fields.Add("bingingBtn", &SettingPanel::bingingBtn);
    fields.Add("reviewBtn", &SettingPanel::reviewBtn);
    fields.Handler("OnTestingModeToggle", &SettingPanel::OnTestingModeToggle);
    fields.Handler("OnClickReview", &SettingPanel::OnClickReview);
    fields.Handler("OnClickFacebookWebsite", &SettingPanel::OnClickFacebookWebsite);
    fields.Handler("OnClickWebsite", &SettingPanel::OnClickWebsite);
    fields.Handler("OnClickShare", &SettingPanel::OnClickShare);
}
REGISTER_COMPONENT(SettingPanel);

// Any number above 0 counts as shown; the setter writes 1 or 0.
bool SettingPanel::s_ShowedShareGuide() {
    return Prefs::GetInt(ShareGuideKey) > 0;
}

void SettingPanel::setShowedShareGuide(bool showed) {
    Prefs::SetInt(ShareGuideKey, showed ? 1 : 0);
}

// The switches get their callbacks here and not in Init, so values shown before this has run do
// not reach the listener through them.
void SettingPanel::OnStart() {
    PanelCommon::OnStart();
    if (musicPanelToggle)
        musicPanelToggle->onToggleValue = Bind(&SettingPanel::OnMusicToggle);
    if (soundPanelToggle)
        soundPanelToggle->onToggleValue = Bind(&SettingPanel::OnSoundToggle);
    if (vibrationToggle)
        vibrationToggle->onToggleValue = Bind(&SettingPanel::OnVibrationToggle);
    settingNoticeText->setText(Localization::instance().GetValue(settingNotice));
    // Needs shareRewardGo to have a parent and a grandparent; hiding the grandparent hides the
    // whole group.
    SetActive(shareRewardGo->transform().parent()->parent(), false);
}

void SettingPanel::Init(const SettingPanelData& panelData) {
    m_SettingPanelData = panelData;
    ShowSwitch(musicPanelToggle, m_SettingPanelData.musicOn);
    ShowSwitch(soundPanelToggle, m_SettingPanelData.soundOn);
    ShowSwitch(vibrationToggle, m_SettingPanelData.vibrationOn);
    // The language goes in as its number, and OnLanguageSelect hands the chosen number on in the
    // same form.
    languageTogglesGroup->Init(Bind(&SettingPanel::OnLanguageSelect), int(m_SettingPanelData.languageType));
    // A new item is deaf for a moment, in which a tap would light it up and ask nothing.
    for (const Ref<ListToggleItem>& item : languageTogglesGroup->toggleItems)
        item->InCodeSetIsOn = false;
}

void SettingPanel::OnMusicToggle(bool isOn) {
    GameDebug::LogError("music toggle");
    listener().OnMusicToggle(isOn);
}

void SettingPanel::OnClickReview() {
    if (Device::platform() == Device::Platform::IOS || Device::platform() == Device::Platform::Editor)
        OpenLink("links.review");
}

void SettingPanel::OnClickFacebookWebsite() {
    OpenLink("links.social");
}

void SettingPanel::OnClickWebsite() {
    OpenLink("links.website");
}

// Only writes to the log; no link is opened.
void SettingPanel::OnClickShare() {
    GameDebug::Log("OnClickShare");
}

// The link opens before the first wait. The co_await makes this function a coroutine, as its
// Routine return type needs.
Routine SettingPanel::IE_GooglePlayReview() {
    OpenLink("links.store");
    co_await NextFrame{};
}

// Leaves through the controller, which must have been set before the player can go back.
void SettingPanel::GoBackToView() {
    MenuPanel::ReturnHome(*m_Controller);
}

void LinkButton::Describe(Fields<LinkButton>& fields) {
    fields.Require("setting", &LinkButton::setting);
}
REGISTER_COMPONENT(LinkButton);

// Looks once, at creation, so the key must be filled in by then. A text that arrives later does
// not bring the button back.
void LinkButton::OnCreate() {
    if (Settings::Text(setting).empty())
        object().SetActive(false);
}

}  // namespace ember
