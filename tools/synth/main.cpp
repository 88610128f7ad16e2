/*
 * Command-line entry point that turns a recipe into a WAV file. The recipe is loaded and mixed in
 * full before WriteWave builds the file in memory, so an error up to then leaves the output
 * untouched. Failures arrive as exceptions and end in a message and exit code 1.
 */
#include "Mix.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace ember::synth {
namespace {

/// Writes 16-bit PCM.
void WriteWave(const std::filesystem::path& file, const std::vector<Samples>& channels) {
    std::string bytes;
    // Lowest byte first, as WAV wants: 44100 in four bytes becomes 44 AC 00 00. Negative samples
    // wrap to two's complement.
    const auto put = [&](std::size_t value, int byteCount) {
        for (int i = 0; i < byteCount; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    const std::size_t frameSize = 2 * channels.size();
    const std::size_t dataSize = frameSize * channels.front().size();
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of the format chunk.
    put(1, 2);   // Uncompressed.
    put(channels.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);  // Bits a sample.
    bytes += "data";
    put(dataSize, 4);
    // Channels are interleaved frame by frame, so they must be equally long, with samples within
    // -1 to 1.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Samples& channel : channels)
            put(static_cast<std::size_t>(std::lround(channel[i] * 32767)), 2);

    // Made absolute so that a bare file name has a parent too.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing here brings write errors out before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace ember::synth

int main(int argc, char** argv) {
    using namespace ember::synth;
    if (argc != 4) {
        std::cerr << "usage: synth INSTRUMENTS.yaml RECIPE.sound.yaml OUTPUT.wav\n";
        return 2;
    }
    try {
        WriteWave(argv[3], Mix(LoadRecipe(argv[2], argv[1])));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
