#pragma once

#include "core/IAudioSetting.h"
#include "platform/scene/Ref.h"

namespace ember {

/// The player's switches. A change is on disk before its setter returns.
class GameSetting {
public:
    void Load();
    void Save() const;

    bool soundEffect() const { return m_SoundEffect; }
    void setSoundEffect(bool on);
    bool bgMusic() const { return m_BgMusic; }
    void setBgMusic(bool on);
    bool vibration() const { return m_Vibration; }
    void setVibration(bool on);
    /// Always on, whatever is set.
    bool testingMode() const { return true; }
    void setTestingMode(bool on);

    /// The listener is told both sound switches at once.
    void AddAudioSettingListener(Ref<IAudioSetting> listener);
    void RemoveAudioSettingListener(Ref<IAudioSetting> listener) { std::erase(m_AudioListeners, listener); }

private:
    void Change(bool& setting, bool on, void (IAudioSetting::*tell)(bool) = nullptr);

    bool m_SoundEffect = true;
    bool m_BgMusic = false;
    bool m_Vibration = false;
    bool m_TestingMode = false;
    std::vector<Ref<IAudioSetting>> m_AudioListeners;
};

}  // namespace ember
