#pragma once

#include "platform/content/Asset.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace ember {

/// A sound, held whole in memory.
struct AudioClip {
    static constexpr std::string_view kExtension = ".wav";
    /// Takes 16-bit mono or stereo; anything else throws a ContentError.
    static Asset<AudioClip> LoadFile(const std::filesystem::path& file);

    /// Seconds, at pitch 1.
    float length() const;

    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  ///< The channels take turns.
};

}  // namespace ember
