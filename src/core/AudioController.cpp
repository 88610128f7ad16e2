/*
 * Plays sounds and music through AudioSource objects drawn from a pool. The Play variants end in
 * the long overload, which picks a source, sets it up and starts it. OnLateFrame looks through
 * activeList and gives finished sources back to the pool. One source at a time is musicSource;
 * Stop silences it but does not recycle it, so that ResumeMusic can start it again.
 */
#include "core/AudioController.h"

#include "core/GameDebug.h"
#include "core/Persistent.h"
#include "core/Pool.h"
#include "core/ResourceManager.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

REGISTER_COMPONENT(AudioController);

AudioController& AudioController::instance() {
    // A controller already in the world is taken before a new one is made, so that there are not
    // two.
    if (!_instance)
        _instance = World::Find<AudioController>();
    if (!_instance)
        _instance = MakePersistent<AudioController>("AudioController");
    return *_instance;
}

void AudioController::OnCreate() {
    // Play draws its sources from this pool, so it must exist before the first sound.
    pool = Add<Pool>();
    pool->SetTemplate(ResourceManager::Load<SceneObject>(ResourceManager::audioSourceTemPath));
}

Ref<AudioSource> AudioController::Play(const Asset<AudioClip>& clip, const Vec3& pos, bool loop,
                                       Ref<AudioSource> source, bool isMusic, float volume) {
    if (!clip) {
        GameDebug::LogError("clip null！");
        return {};
    }
    // With music or sound switched off the result is an empty reference, so callers must test it
    // before use.
    if (!(isMusic ? MusicOn : SoundOn))
        return {};

    // A source taken from the pool here enters activeList and is recycled from there; one that the
    // caller brings is not added.
    if (!source) {
        source = pool->Gen()->Get<AudioSource>();
        activeList.push_back(source);
    }
    source->transform().setPosition(pos);
    source->setVolume(volume);
    // A source that already plays this clip is left running when a loop is asked for, so repeated
    // calls do not restart it. Anything else starts afresh.
    if (source->clip() != clip || !loop || !source->isPlaying()) {
        source->setClip(clip);
        source->setLoop(loop);
        source->object().SetActive(true);
        source->Play();
    }
    // The old music must stop before musicSource changes, since StopAllMusic acts on that field.
    // If the old source is in activeList, a later OnLateFrame finds it silent and no longer the
    // music, and recycles it.
    if (isMusic && source != musicSource) {
        StopAllMusic();
        musicSource = source;
    }
    return source;
}

Ref<AudioSource> AudioController::Play(const Asset<AudioClip>& clip, const Vec3& pos, float volume) {
    return Play(clip, pos, false, {}, false, volume);
}

Ref<AudioSource> AudioController::Play(const Asset<AudioClip>& clip, bool loop) {
    return Play(clip, transform().position(), loop, {}, false);
}

Ref<AudioSource> AudioController::PlayMusic(std::string_view path) {
    // Stopped here as well, because Play returns early for a missing clip or with music off and
    // would leave the old track running.
    StopAllMusic();
    return Play(ResourceManager::Load<AudioClip>(path), Vec3(0), true, {}, true, kMusicVolume);
}

Ref<AudioSource> AudioController::PlayUISound(std::string_view audio, float volume) {
    return PlayUISound(audio, false, volume);
}

Ref<AudioSource> AudioController::PlayUISound(std::string_view audio, bool loop, float volume) {
    return Play(ResourceManager::LoadUIAudio(audio), transform().position(), loop, {}, false, volume);
}

Ref<AudioSource> AudioController::PlayBattleSound(std::string_view audio, const Vec3& position, float volume) {
    return PlayBattleSound(audio, position, false, volume);
}

Ref<AudioSource> AudioController::PlayBattleSound(std::string_view audio, const Vec3& position, bool loop,
                                                  float volume) {
    return Play(ResourceManager::LoadBattleSceneAudio(audio), position, loop, {}, false, volume);
}

Ref<AudioSource> AudioController::PlayPetSound(int petId, std::string_view audio, const Vec3& position, float volume) {
    return Play(ResourceManager::LoadPetSceneAudio(petId, audio), position, volume);
}

// Takes the reference by value, because callers pass elements of activeList, which the erase below
// shifts or removes.
void AudioController::Stop(Ref<AudioSource> audioSource) {
    if (!audioSource)
        return;
    audioSource->Stop();
    if (audioSource == musicSource)
        return;
    audioSource->setVolume(1);
    // Recycles only what was still listed, so a second Stop does not put the same source into the
    // pool twice.
    if (std::erase(activeList, audioSource) > 0) {
        audioSource->setPitch(1);  // It may have been sped up as the music.
        pool->Recycle(audioSource->object());
    }
}

void AudioController::Stop(const Asset<AudioClip>& clip) {
    // Entries can be null until the next OnLateFrame clears them out.
    const auto holdsClip = [&](const Ref<AudioSource>& source) { return source && source->clip() == clip; };
    // Stops the first match only; other sources with the same clip play on.
    if (const auto found = std::ranges::find_if(activeList, holdsClip); clip && found != activeList.end())
        Stop(*found);
}

void AudioController::StopBattleSound(std::string_view audio) {
    Stop(ResourceManager::LoadBattleSceneAudio(audio));
}

void AudioController::StopAllMusic() {
    Stop(musicSource);
}

void AudioController::PauseMusic() {
    if (MusicOn && musicSource)
        musicSource->Pause();
}

void AudioController::ResumeMusic() {
    if (MusicOn && musicSource)
        musicSource->Play();
}

void AudioController::SetMusicSpeed(float speed) {
    if (musicSource)
        musicSource->setPitch(speed);
}

void AudioController::SetMusic(bool isOn) {
    // The field changes before ResumeMusic reads it. An unchanged value does nothing, so switching
    // on twice does not call Play again.
    if (std::exchange(MusicOn, isOn) != isOn)
        isOn ? ResumeMusic() : StopAllMusic();
}

void AudioController::OnLateFrame() {
    // Nulls go first, since the loop dereferences each entry. The loop walks a copy because Stop
    // erases from activeList.
    std::erase(activeList, nullptr);
    for (const Ref<AudioSource>& source : std::vector(activeList)) {
        if (!source->isPlaying())
            Stop(source);
    }
}

void AudioController::OnAppPause(bool pause) {
    // Acts only on the return to the app; ResumeMusic itself checks that music is on.
    if (!pause)
        ResumeMusic();
}

}  // namespace ember
