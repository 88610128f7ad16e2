#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace ember {

class AudioVoice;
struct VoiceSettings;

/// Plays one clip at a time. Whether it is playing follows the world's real time and never the sound device, so a run
/// is the same with sound and without. It stops when deactivated, and holds still while the app is paused.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const Asset<AudioClip>& clip() const { return m_Clip; }
    /// Another clip stops what is playing.
    void setClip(Asset<AudioClip> clip);
    float volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    float pitch() const { return m_Pitch; }
    /// A factor on speed and pitch alike.
    void setPitch(float pitch);
    bool loop() const { return m_Loop; }
    void setLoop(bool loop) { m_Loop = loop; }
    /// False while paused.
    bool isPlaying() const { return m_State == State::Playing; }

    /// From the beginning. Does nothing without a clip, or while inactive.
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where it was paused.
    void Resume();

    /// At 0 a sound is flat; at 1 it comes from this object's place. A stereo clip is always flat.
    float spatialBlend = 0;
    float minDistance = 15;  ///< A placed sound is at full volume up to here, and at half at twice as far.

    static void Describe(Fields<AudioSource>& fields);

private:
    enum class State { Stopped, Playing, Paused };

    void OnDeactivate() override { Stop(); }
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    VoiceSettings Heard() const;

    Asset<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    State m_State = State::Stopped;
    float m_Position = 0;                 ///< Seconds into the clip.
    std::unique_ptr<AudioVoice> m_Voice;  ///< Empty when nothing is heard.
};

}  // namespace ember
