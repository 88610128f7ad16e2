/*
 * Runs a sound as a small state machine with its own clock, beside a voice that may be missing.
 * Play starts both, OnFrame moves the clock on and stops the sound at its end, and the voice is
 * only told, never asked. While the state is not Stopped there is a clip, since changing the clip
 * stops first.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Fields.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_Clip);
    fields.Add("volume", &AudioSource::m_Volume);
    fields.Add("pitch", &AudioSource::m_Pitch);
    fields.Add("loop", &AudioSource::m_Loop);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Handler("Play", &AudioSource::Play);
    fields.Handler("Stop", &AudioSource::Stop);
    fields.Check([](const AudioSource& source) -> std::string {
        return source.m_Pitch > 0 && source.minDistance > 0 ? "" : "pitch and minDistance must be above 0";
    });
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(Asset<AudioClip> clip) {
    if (clip != m_Clip)
        Stop();
    m_Clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    m_Volume = Clamp01(volume);
}

void AudioSource::setPitch(float pitch) {
    m_Pitch = std::max(kLowestPitch, pitch);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that is then refused still ends the earlier sound.
    Stop();
    if (!m_Clip || !enabled() || !object().activeInHierarchy())
        return;
    m_State = State::Playing;
    m_Voice = World::Use<AudioDevice>().Start(m_Clip, Heard());
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Position = 0;
    m_Voice.reset();
}

void AudioSource::Pause() {
    if (!isPlaying())
        return;
    m_State = State::Paused;
    if (m_Voice)
        m_Voice->SetPaused(true);
}

void AudioSource::Resume() {
    if (m_State != State::Paused)
        return;
    m_State = State::Playing;
    if (m_Voice)
        m_Voice->SetPaused(false);
}

void AudioSource::OnFrame() {
    if (!isPlaying())
        return;
    // Counted in seconds of the clip, so at pitch 2 a clip of 3 seconds ends after 1.5.
    m_Position += Time::kFrameTime * m_Pitch;
    // Wrapping keeps the position below the length, so a loop never reaches the Stop below.
    if (m_Loop)
        m_Position = std::fmod(m_Position, m_Clip->length());
    if (m_Position >= m_Clip->length())
        Stop();
    else if (m_Voice)
        m_Voice->Apply(Heard());
}

// The state stays Playing, which freezes only the voice. A sound halted by Pause is passed over
// and so does not wake with the app.
void AudioSource::OnAppPause(bool paused) {
    if (isPlaying() && m_Voice)
        m_Voice->SetPaused(paused);
}

// Needs a clip. The listener and this object may move, so OnFrame asks again each frame.
VoiceSettings AudioSource::Heard() const {
    VoiceSettings settings{.gain = m_Volume, .pitch = m_Pitch, .loop = m_Loop};
    const Ref<AudioListener> listener = AudioListener::current();
    if (!listener || m_Clip->channels > 1)
        return settings;
    const Vec3 offset = transform().position() - listener->transform().position();
    const float distance = Length(offset);
    // With minDistance 15 and a distance of 30 the factor is 0.5 at full blend, and 0.75 at a
    // blend of 0.5.
    if (distance > minDistance)
        settings.gain *= std::lerp(1.0f, minDistance / distance, spatialBlend);
    // The cosine of the angle to the listener's right: 1 straight to the right, 0 straight ahead.
    if (distance > 0)
        settings.pan = spatialBlend * Dot(offset, listener->transform().right()) / distance;
    return settings;
}

}  // namespace ember
