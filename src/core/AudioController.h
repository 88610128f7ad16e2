#pragma once

#include "core/Audio.h"
#include "core/IAudioSetting.h"
#include "platform/audio/AudioSource.h"

#include <string_view>
#include <vector>

namespace ember {

class Pool;

/// Plays the game's sounds on pooled sources, and keeps the one that plays the music.
/// Every Play gives the source, or nothing when the clip is missing or its switch is off. A source goes back to the
/// pool when its sound ends, so only that of a loop is worth keeping.
class AudioController : public Component, public IAudioSetting {
public:
    bool MusicOn = true;
    bool SoundOn = true;

    /// One that a loaded scene holds, or else a new one that outlives scenes.
    static AudioController& instance();

    /// With no source given, one comes from the pool. Music replaces the music that was playing.
    Ref<AudioSource> Play(const Asset<AudioClip>& clip, const Vec3& pos, bool loop, Ref<AudioSource> source,
                          bool isMusic, float volume = 1);
    Ref<AudioSource> Play(const Asset<AudioClip>& clip, const Vec3& pos, float volume = 1);
    Ref<AudioSource> Play(const Asset<AudioClip>& clip, bool loop = false);
    /// Stops all music, then loops the clip at that resource path at the music's volume.
    Ref<AudioSource> PlayMusic(std::string_view path);

    Ref<AudioSource> PlayUISound(std::string_view audio, float volume = 1);
    Ref<AudioSource> PlayUISound(std::string_view audio, bool loop, float volume = 1);
    Ref<AudioSource> PlayBattleSound(std::string_view audio, const Vec3& position, float volume = 1);
    Ref<AudioSource> PlayBattleSound(std::string_view audio, const Vec3& position, bool loop, float volume = 1);
    Ref<AudioSource> PlayPetSound(int petId, std::string_view audio, const Vec3& position, float volume = 0.65f);

    /// A pooled source goes back to the pool, unless it is the music's.
    void Stop(Ref<AudioSource> audioSource);
    /// The first pooled source with this clip.
    void Stop(const Asset<AudioClip>& clip);
    void StopBattleSound(std::string_view audio);

    void StopAllMusic();
    void PauseMusic();
    /// From the beginning.
    void ResumeMusic();
    void SetMusicSpeed(float speed);

    void SetMusic(bool isOn) override;
    /// Sounds that are playing go on.
    void SetSound(bool isOn) override { SoundOn = isOn; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnAppPause(bool pause) override;

    static inline Ref<AudioController> _instance;
    Ref<Pool> pool;
    std::vector<Ref<AudioSource>> activeList;
    Ref<AudioSource> musicSource;
};

}  // namespace ember
