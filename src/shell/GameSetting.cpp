/*
 * Keeps the player's switches in Prefs and passes sound changes on to listeners. Load must run
 * before listeners are added, or they are first told the built-in values. The setters share
 * Change, which does the telling and saving.
 */
#include "shell/GameSetting.h"

#include "platform/storage/Prefs.h"

namespace ember {
namespace {

constexpr char kSoundEffectKey[] = "_GameSetting_SoundEffect_";
constexpr char kMusicKey[] = "_GameSetting_BGM_";
constexpr char kVibrationKey[] = "_GameSetting_Vibration_";

}  // namespace

void GameSetting::Load() {
    // A missing key reads as 1, so the three stored switches start on for a new player, whatever
    // the members' defaults.
    m_SoundEffect = Prefs::GetInt(kSoundEffectKey, 1) == 1;
    m_BgMusic = Prefs::GetInt(kMusicKey, 1) == 1;
    m_Vibration = Prefs::GetInt(kVibrationKey, 1) == 1;
    m_TestingMode = true;
    Save();
}

void GameSetting::Save() const {
    Prefs::SetInt(kSoundEffectKey, m_SoundEffect ? 1 : 0);
    Prefs::SetInt(kMusicKey, m_BgMusic ? 1 : 0);
    Prefs::SetInt(kVibrationKey, m_Vibration ? 1 : 0);
    Prefs::Save();
}

void GameSetting::setSoundEffect(bool on) {
    Change(m_SoundEffect, on, &IAudioSetting::SetSound);
}

void GameSetting::setBgMusic(bool on) {
    Change(m_BgMusic, on, &IAudioSetting::SetMusic);
}

void GameSetting::setVibration(bool on) {
    Change(m_Vibration, on);
}

void GameSetting::setTestingMode(bool on) {
    Change(m_TestingMode, on);
}

void GameSetting::AddAudioSettingListener(Ref<IAudioSetting> listener) {
    if (!listener)
        return;
    m_AudioListeners.push_back(listener);
    listener->SetMusic(m_BgMusic);
    listener->SetSound(m_SoundEffect);
}

void GameSetting::Change(bool& setting, bool on, void (IAudioSetting::*tell)(bool)) {
    // Setting the same value again tells nobody and writes nothing.
    if (std::exchange(setting, on) == on)
        return;
    // Walks a copy, so a listener may add or remove listeners while being told.
    for (const Ref<IAudioSetting>& listener : std::vector(m_AudioListeners)) {
        if (listener && tell)
            ((*listener).*tell)(on);
    }
    Save();
}

}  // namespace ember
