#pragma once

namespace ember {

/// Hears of the player's two sound switches.
class IAudioSetting {
public:
    virtual void SetMusic(bool musicOn) = 0;
    virtual void SetSound(bool soundOn) = 0;

protected:
    ~IAudioSetting() = default;
};

}  // namespace ember
