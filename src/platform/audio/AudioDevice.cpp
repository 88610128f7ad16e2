/*
 * Plays clips through OpenAL. An AudioDevice opens the speakers or a loopback, and each voice it
 * starts shares the connection, so the device closes only once the AudioDevice and the last voice
 * have let go. Sources belong to voices, buffers to the connection. The OpenAL calls rely on the
 * context that the connection made current.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/services/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace ember {
namespace {

/// The system's sound libraries fill standard error when they find no device, so it is muted while they look.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Muted only if a copy was kept to restore it from. Without one, the dup2 and close below get
    // -1 and merely fail.
    if (standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

}  // namespace

class AudioConnection {
public:
    /// Takes the device over. Empty, after one log line, when it cannot be used.
    static std::shared_ptr<AudioConnection> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        // The limiter keeps a pile of sounds from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // A missing device and a failed context end in the same warning, but only the second
        // leaves a device to close.
        if (ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr)
            return std::make_shared<AudioConnection>(device, context);
        if (device)
            alcCloseDevice(device);
        Log::Warning("No sound device was found: the game runs silent.");
        return nullptr;
    }

    // OpenAL's own fading by distance is turned off, because the gain that AudioSource hands over
    // already includes it. Positions serve only to pan.
    AudioConnection(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        alcMakeContextCurrent(m_Context);
        alDistanceModel(AL_NONE);
    }
    // No source can still be using a buffer here, as every voice holds the connection. The buffers
    // go first, while their context is still current.
    ~AudioConnection() {
        for (const auto& [clip, buffer] : m_Buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }
    AudioConnection(const AudioConnection&) = delete;
    AudioConnection& operator=(const AudioConnection&) = delete;

    ALCdevice* device() const { return m_Device; }

    // Uploads a clip the first time it is asked for. The key shares ownership, so the clip lives
    // as long as the connection and its address cannot come to mean another clip.
    ALuint BufferOf(const Asset<AudioClip>& clip) {
        const auto [entry, isNew] = m_Buffers.try_emplace(clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                         clip->sampleRate);
        }
        return entry->second;
    }

private:
    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::map<Asset<AudioClip>, ALuint> m_Buffers;
};

AudioVoice::AudioVoice(std::shared_ptr<AudioConnection> connection, unsigned source)
    : m_Connection(std::move(connection)), m_Source(source) {}

// This may be the last owner of the connection. The member is released after this body, so the
// context still exists here.
AudioVoice::~AudioVoice() {
    alDeleteSources(1, &m_Source);
}

void AudioVoice::Apply(const VoiceSettings& settings) {
    // The clamp keeps the square root below real. A pan of 0.6 gives the place (0.6, 0, -0.8), at
    // distance 1.
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    alSourcef(m_Source, AL_GAIN, settings.gain);
    alSourcef(m_Source, AL_PITCH, settings.pitch);
    alSourcei(m_Source, AL_LOOPING, settings.loop);
    // On a half circle before the device's listener, who stays at the origin and looks along -z.
    alSource3f(m_Source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void AudioVoice::SetPaused(bool paused) {
    ALint state = 0;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    if (paused)
        alSourcePause(m_Source);
    else if (state == AL_PAUSED)  // In any other state it would start over.
        alSourcePlay(m_Source);
}

void AudioDevice::OpenSpeakers() {
    m_Connection = AudioConnection::Open(OpenDefaultDeviceQuietly(), {});
}

void AudioDevice::OpenLoopback() {
    m_Connection = AudioConnection::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    // Set only when opening worked, so Render may use the connection without a check.
    m_Loopback = isOpen();
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second is 22050 frames, hence 44100 floats. Without a loopback they stay zero, which
    // is silence.
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    if (m_Loopback)
        alcRenderSamplesSOFT(m_Connection->device(), mix.data(), frames);
    return mix;
}

std::unique_ptr<AudioVoice> AudioDevice::Start(const Asset<AudioClip>& clip, const VoiceSettings& settings) {
    // OpenAL never names a source 0, so 0 stands both for a closed device and for a failed
    // request.
    ALuint source = 0;
    if (isOpen())
        alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    auto voice = std::make_unique<AudioVoice>(m_Connection, source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(m_Connection->BufferOf(clip)));
    // Before playing, so that the first samples already have the right gain and pan.
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

}  // namespace ember
