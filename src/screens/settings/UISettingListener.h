#pragma once

#include "core/Localization.h"

namespace ember {

struct SettingPanelData {
    bool musicOn = false;
    bool soundOn = false;
    bool vibrationOn = false;
    bool TestingMode = false;
    LanguageType languageType = LanguageType::CN;
};

/// Hears the settings panel, also when it only repeats the values that it was given.
class UISettingListener {
public:
    virtual ~UISettingListener() = default;

    virtual void OnMusicToggle(bool isOn) = 0;
    virtual void OnSoundToggle(bool isOn) = 0;
    virtual void OnVibrationToggle(bool isOn) = 0;
    /// The number of a LanguageType.
    virtual void OnLanguageType(int type) = 0;
    virtual void OnTestMode(bool isOn) = 0;
};

}  // namespace ember
