#include "platform/audio/AudioClip.h"

#include "platform/content/Node.h"
#include "platform/services/Format.h"

#include <SDL_audio.h>

#include <cstring>

namespace ember {

Asset<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount))
        throw ContentError(Format("{0}: {1}", file.string(), SDL_GetError()));
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || byteCount == 0)
        throw ContentError(file.string() + ": a sound must hold 16-bit mono or stereo samples");

    auto clip = std::make_shared<AudioClip>();
    clip->channels = format.channels;
    clip->sampleRate = format.freq;
    clip->samples.resize(byteCount / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), bytes, clip->samples.size() * sizeof(std::int16_t));
    return clip;
}

float AudioClip::length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

}  // namespace ember
