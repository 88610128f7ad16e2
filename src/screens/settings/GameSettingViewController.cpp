/*
 * Connects the settings panel to the stored settings. Loading the view takes a snapshot of the
 * current values and shows it on the panel; each switch then writes both the snapshot and the
 * game's setting. A new language is not applied here but put to the player first, because it ends
 * the app. The snapshot keeps the old language meanwhile, so that it can be shown again if the
 * player cancels.
 */
#include "screens/settings/GameSettingViewController.h"

#include "core/AudioController.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "screens/MenuPanel.h"
#include "screens/settings/SettingPanel.h"
#include "shell/Game.h"
#include "ui/panel/NoticePanel.h"

namespace ember {
namespace {

// Needs a Game; WillLoadView returns early without one, before any setting is read.
GameSetting& Setting() {
    return Game::Instance()->gameSetting();
}

void QuitIntoLanguage(LanguageType language) {
    // Language first, then the save, then the quit: the choice has to be written before the app
    // ends.
    Localization::setLanguage(language);
    Prefs::Save();
    World::Quit();
}

}  // namespace

REGISTER_COMPONENT(GameSettingViewController);

void GameSettingViewController::WillLoadView() {
    if (!Game::Instance())
        return;
    // The panel is opened once and reused by later loads, while the snapshot below is taken anew
    // each time.
    if (!m_GameSettingPanel)
        m_GameSettingPanel = MenuPanel::Open<SettingPanel>(*this, uiPrefabPath, "settingPanel");
    m_SettingPanelData = {.musicOn = Setting().bgMusic(),
                          .soundOn = Setting().soundEffect(),
                          .vibrationOn = Setting().vibration(),
                          .TestingMode = Setting().testingMode(),
                          .languageType = Localization::language()};
    ShowSettings();
}

// Without a Game, WillLoadView leaves no panel, and the player would face an empty view; this
// sends them home.
void GameSettingViewController::DidLoadView() {
    if (!m_GameSettingPanel)
        MenuPanel::ReturnHome(*this);
}

void GameSettingViewController::WillHideView() {
    MenuPanel::FadeOut(m_GameSettingPanel);
}

void GameSettingViewController::OnViewDelete() {
    DestroyObject(m_GameSettingPanel);
}

void GameSettingViewController::ShowSettings() {
    if (m_GameSettingPanel)
        m_GameSettingPanel->Init(m_SettingPanelData);
}

void GameSettingViewController::OnMusicToggle(bool isOn) {
    // The panel also reports values that it was merely given. Without this check, showing the
    // settings with music on would start the home music again.
    if (isOn == m_SettingPanelData.musicOn)
        return;
    m_SettingPanelData.musicOn = isOn;
    Setting().setBgMusic(isOn);
    if (isOn)
        AudioController::instance().PlayMusic(ResourceManager::homeSceneMusic);
}

void GameSettingViewController::OnSoundToggle(bool isOn) {
    GameDebug::LogError(Format("设置音效开关：{0}", isOn));
    // The snapshot follows the switch, so that a cancelled language change, which shows the
    // snapshot again, does not flip the sound back.
    m_SettingPanelData.soundOn = isOn;
    Setting().setSoundEffect(isOn);
}

void GameSettingViewController::OnVibrationToggle(bool isOn) {
    GameDebug::LogError(Format("设置震动开关：{0}", isOn));
    m_SettingPanelData.vibrationOn = isOn;
    Setting().setVibration(isOn);
}

void GameSettingViewController::OnTestMode(bool isOn) {
    m_SettingPanelData.TestingMode = isOn;
    Setting().setTestingMode(isOn);
}

void GameSettingViewController::OnLanguageType(int type) {
    // Choosing the language already in use asks nothing.
    if (const auto language = LanguageType(type); language != m_SettingPanelData.languageType)
        AskForRestart(language);
}

void GameSettingViewController::AskForRestart(LanguageType language) {
    const Localization& texts = Localization::instance();
    // Confirming quits into the new language. Cancelling shows the snapshot again, which moves the
    // list's selection back to the old one.
    Game::Instance()->noticePanel().Init(NoticePanelData(
        texts.GetValue("news"), texts.GetValue("setting_panel_restart_content"), texts.GetValue("confirm"),
        texts.GetValue("cancel"), [language] { QuitIntoLanguage(language); },
        Bind(&GameSettingViewController::ShowSettings)));
}

}  // namespace ember
