/*
 * Turns a recipe into finished channels of samples. Each layer is rendered to one track, which is
 * added to the channels by its pan and, before any panning, to a shared room input by its reverb.
 * Each channel then gets its own room, loses its rumble and, for a loop, is folded onto itself.
 * The level is set after the fold, which changes how loud the samples are, and before the trim,
 * which measures silence against full scale.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace ember::synth {
namespace {

constexpr double kRoomSeconds = 1.1;  ///< For the room to fall by 60 dB.
constexpr double kCeiling = 0.84;     ///< 1.5 dB below full scale.
constexpr float kInaudible = 0.001f;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void Add(Samples& into, const Samples& samples, std::size_t offset, double gain) {
    if (gain == 0)
        return;
    into.resize(std::max(into.size(), offset + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        into[offset + i] += static_cast<float>(gain) * samples[i];
}

Samples RenderLayer(const Layer& layer, unsigned& noiseSeed) {
    std::map<std::pair<double, double>, Samples> rendered;
    Samples track;
    for (const Note& note : layer.notes) {
        Samples& samples = rendered[{note.length, note.transpose}];
        // Notes of the same length and transposition share one rendering. Noise is rendered again
        // with a new seed for each note, so that repeated hits are not copies of each other.
        if (samples.empty() || layer.voice.wave == Wave::Noise)
            samples = RenderNote(layer.voice, note.length, note.transpose, ++noiseSeed);
        Add(track, samples, SampleCount(note.start), note.gain);
    }
    return track;
}

/// Damped echoes side by side, smeared by all-pass filters. A different detune gives each ear its own room.
Samples Reverberate(Samples input, std::size_t detune) {
    constexpr float kDamping = 0.35f;
    constexpr float kEchoGain = 0.16f;
    constexpr float kSmear = 0.6f;
    input.resize(input.size() + SampleCount(kRoomSeconds));
    Samples room(input.size());
    for (const std::size_t delay : {1061, 1193, 1327, 1451, 1583, 1699}) {
        Samples line(delay + detune);
        // Chosen so that lines of different lengths fall by 60 dB in the same time: if that time
        // holds ten passes, each keeps 0.001 to the power 0.1, about 0.5, and ten of them leave
        // 0.001.
        const auto feedback =
            static_cast<float>(std::pow(0.001, static_cast<double>(line.size()) / (kRoomSeconds * kSampleRate)));
        float damped = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // The slot still holds what was written one line length ago, and both the room and the
            // damping must read it before the new value replaces it.
            float& echo = line[i % line.size()];
            room[i] += kEchoGain * echo;
            damped = echo + kDamping * (damped - echo);
            echo = input[i] + feedback * damped + 1e-15f;  // The offset keeps slow denormal numbers away.
        }
    }
    for (const std::size_t delay : {523, 379, 211}) {
        Samples line(delay + detune);
        for (std::size_t i = 0; i < room.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = room[i] + kSmear * echo;
            room[i] = echo - kSmear * fed;
            echo = fed;
        }
    }
    return room;
}

/// Takes out what lies below the cut-off, at 6 dB an octave.
Samples WithoutLows(Samples samples, double cutoff) {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
    double low = 0;
    for (float& sample : samples) {
        low += follow * (sample - low);
        sample -= static_cast<float>(low);
    }
    return samples;
}

void WrapAround(Samples& samples, std::size_t length) {
    // The tail sounds over the beginning, as it would when the loop comes round: with a length of
    // 4, sample 9 is added to sample 1. A shorter sound is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// The root mean square of the loudest tenth of a second. Bass counts for less, as it does to the ear.
double Loudness(const Samples& channel) {
    constexpr double kBassCutoff = 150;
    const Samples samples = WithoutLows(channel, kBassCutoff);
    const std::size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the newest square comes in and the one that left the window goes out. The
        // full window divides it even for a shorter sound, which therefore counts as quieter.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void SetLevel(std::vector<Samples>& channels, double decibels) {
    double loudness = 0;
    double peak = 0;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
        for (const double sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    if (loudness == 0)
        throw std::runtime_error("the recipe makes no sound");
    // One gain for both channels keeps the pan. The ceiling wins over the level: for -20 dB and a
    // loudness of 0.05 the gain would be 2, but a peak of 0.6 allows just 1.4.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness, kCeiling / peak));
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

void TrimSilence(std::vector<Samples>& channels) {
    std::size_t length = 0;
    for (const Samples& channel : channels) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float sample) { return std::abs(sample) > kInaudible; });
        // The distance counts the samples up to the last audible one: 7 when that has index 6. The
        // longer channel decides, so both keep the same length.
        length = std::max(length, static_cast<std::size_t>(channel.rend() - last));
    }
    for (Samples& channel : channels)
        channel.resize(length);
}

}  // namespace

std::vector<Samples> Mix(const Recipe& recipe) {
    constexpr std::size_t kRoomDetune = 31;
    constexpr double kRumbleCutoff = 25;
    std::vector<Samples> channels(recipe.stereo ? 2 : 1);
    Samples roomInput;
    unsigned noiseSeed = 0;
    for (const Layer& layer : recipe.layers) {
        const Samples track = RenderLayer(layer, noiseSeed);
        // The squares of the two gains add up to 2 wherever the pan lies, so a layer keeps its
        // power. In mono, front and back are the same channel, and the second gain is 0 so that
        // the track is not added twice.
        Add(channels.front(), track, 0, recipe.stereo ? std::sqrt(1 - layer.pan) : 1);
        Add(channels.back(), track, 0, recipe.stereo ? std::sqrt(1 + layer.pan) : 0);
        Add(roomInput, track, 0, layer.reverb);
    }
    for (std::size_t ear = 0; ear < channels.size(); ++ear) {
        Add(channels[ear], Reverberate(roomInput, ear * kRoomDetune), 0, 1);
        channels[ear] = WithoutLows(std::move(channels[ear]), kRumbleCutoff);
        if (recipe.loop)
            WrapAround(channels[ear], SampleCount(*recipe.loop));
    }
    SetLevel(channels, recipe.level);
    if (!recipe.loop)
        TrimSilence(channels);
    return channels;
}

}  // namespace ember::synth
