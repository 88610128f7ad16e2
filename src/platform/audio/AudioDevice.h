#pragma once

#include "platform/audio/AudioClip.h"

namespace ember {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right. Only a mono clip can be panned.
    bool loop = false;
};

/// An open device. It stays open for as long as a voice sounds on it.
class AudioConnection;

/// One clip as the device plays it. The sound ends with this object.
class AudioVoice {
public:
    AudioVoice(std::shared_ptr<AudioConnection> connection, unsigned source);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Apply(const VoiceSettings& settings);
    void SetPaused(bool paused);

private:
    std::shared_ptr<AudioConnection> m_Connection;
    unsigned m_Source;
};

/// Where sounds go: `World::Use<AudioDevice>()`. Until it is opened, once, they go nowhere.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// With no sound device it logs one line, and the game runs silent.
    void OpenSpeakers();
    /// Mixes only when Render asks.
    void OpenLoopback();
    bool isOpen() const { return m_Connection != nullptr; }

    /// The next stretch of the loopback mix; left and right take turns.
    std::vector<float> Render(float seconds);
    /// Empty when the device is closed, or has no voice to spare.
    std::unique_ptr<AudioVoice> Start(const Asset<AudioClip>& clip, const VoiceSettings& settings);

private:
    std::shared_ptr<AudioConnection> m_Connection;
    bool m_Loopback = false;
};

}  // namespace ember
