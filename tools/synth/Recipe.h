#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace ember::synth {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Frequencies in hertz, spread evenly over a stretch of time. Empty means "not used".
using Sweep = std::vector<double>;

struct Partial {
    double ratio = 1;  ///< Of the voice's pitch.
    double gain = 1;
    double decay = 0;  ///< Seconds to fall by 60 dB, on top of the voice's own decay; 0 for never.
};

struct Wobble {
    double rate = 0;  ///< Hertz.
    double depth = 0;
};

/// What one note sounds like. Times are seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{440};
    double glide = 0;  ///< How long the pitch sweep takes; 0 for the whole note.
    std::vector<Partial> partials{{}};
    Wobble vibrato;  ///< Depth in semitones.
    Wobble tremolo;  ///< Depth from 0 to 1.
    double drive = 0;
    Sweep lowpass, highpass, bandpass;
    double resonance = 0.7;
    double attack = 0.002;
    double decay = 0;  ///< Time to fall by 60 dB; 0 for never.
    double release = 0.02;
};

struct Note {
    double start = 0;
    double length = 0;
    double transpose = 1;  ///< Factor on the voice's pitch.
    double gain = 1;
};

struct Layer {
    Voice voice;
    std::vector<Note> notes;
    double pan = 0;     ///< -1 is left, 1 is right.
    double reverb = 0;  ///< How much of the layer is sent to the room.
};

struct Recipe {
    double level = -15;          ///< Loudness of the loudest tenth of a second, in dB below full scale.
    std::optional<double> loop;  ///< Seconds. What rings on past the end is mixed into the start.
    bool stereo = false;
    std::vector<Layer> layers;
};

/// Throws std::runtime_error, naming file and line, on anything it does not understand.
Recipe LoadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

}  // namespace ember::synth
