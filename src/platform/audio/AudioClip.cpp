/*
 * Loads a WAV file by stepping from chunk to chunk until the samples, then reads those in one go.
 * A missing file, an unsupported format and a short read all meet in the one throw at the end, as
 * each leaves the samples empty or the stream failed.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/Node.h"

#include <array>
#include <bit>
#include <fstream>

// Read here, straight into place: a library's reader copies a piece of music twice, which holds up the start.
namespace ember {
namespace {

static_assert(std::endian::native == std::endian::little);

struct ChunkHeader {
    std::array<char, 4> name{};
    std::uint32_t size = 0;

    bool Is(std::string_view wanted) const { return std::string_view(name.data(), name.size()) == wanted; }
};

// Read raw from the file, so the order and sizes of the fields must stay: 16 bytes without
// padding.
struct WaveFormat {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 0;

    bool playable() const {
        return encoding == kPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

template <class T>
bool Read(std::istream& in, T* into, std::size_t count = 1) {
    return bool(in.read(reinterpret_cast<char*>(into), std::streamsize(count * sizeof(T))));
}

}  // namespace

Asset<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    constexpr int kFirstChunk = 12;

    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = in.tellg();
    WaveFormat format;
    ChunkHeader chunk;
    for (std::streamoff at = kFirstChunk; in.seekg(at) && Read(in, &chunk) && !chunk.Is("data");) {
        // Chunks are padded to an even size: one of 27 bytes whose body starts at 44 is followed
        // by the next at 72. Worked out before the format is read, so extra bytes in a longer
        // format chunk are skipped.
        at = in.tellg() + std::streamoff{chunk.size} + std::streamoff{chunk.size % 2};
        if (chunk.Is("fmt "))
            Read(in, &format);
    }

    auto clip = std::make_shared<AudioClip>();
    clip->channels = format.channels;
    clip->sampleRate = format.sampleRate;
    // A size beyond the file's own is refused before memory is taken for it. Whole frames only: 10
    // bytes of stereo are 5 samples, cut to 4.
    if (in && format.playable() && chunk.size <= fileSize)
        clip->samples.resize(chunk.size / sizeof(std::int16_t) / format.channels * format.channels);
    if (clip->samples.empty() || !Read(in, clip->samples.data(), clip->samples.size()))
        throw ContentError(file.string() + ": a sound must be a WAV file of 16-bit mono or stereo samples");
    return clip;
}

float AudioClip::length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

}  // namespace ember
