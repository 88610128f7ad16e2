/*
 * Synthesises a single note as one buffer of mono samples. RenderNote fills the buffer with seeded
 * noise or with the sum of the voice's partials, then passes it in place through the filters, the
 * distortion and the envelope. The helpers share no state beyond that buffer, so the order of the
 * calls matters. Sweeps of pitch and cut-off are read sample by sample through ValueAt.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ember::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 19845 Hz, just below half the sample rate. Partials above it would soon alias, and the tangent
// in Filter would run off towards infinity.
constexpr double kHighestFrequency = 0.45 * kSampleRate;

/// Sweeps move evenly in pitch, not in hertz.
double ValueAt(const Sweep& sweep, double progress) {
    if (sweep.size() == 1 || progress >= 1)
        return sweep.back();
    // With 200, 400 and 800 at progress 0.75 the position is 1.5, halfway by ratio from 400 to
    // 800, or about 566. The sweep must hold at least one value.
    const double position = progress * static_cast<double>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - std::floor(position));
}

/// The factor a sample that takes a level down by 60 dB in the given time.
double DecayFactor(double seconds) {
    return seconds > 0 ? std::pow(0.001, 1 / (seconds * kSampleRate)) : 1;
}

/// A sawtooth with its jump rounded off over two samples, which keeps it from aliasing.
double Saw(double phase, double phaseStep) {
    const double ramp = 2 * phase - 1;
    // Lifts the ramp from -1 to 0 at phase 0, while the branch below pulls it from 1 down to 0 at
    // the other end, so both sides of the jump meet.
    if (phase < phaseStep)
        return ramp + std::pow(1 - phase / phaseStep, 2);
    if (phase > 1 - phaseStep)
        return ramp - std::pow(1 + (phase - 1) / phaseStep, 2);
    return ramp;
}

double Oscillate(Wave wave, double phase, double phaseStep) {
    switch (wave) {
    case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
    case Wave::Saw: return Saw(phase, phaseStep);
    // Two saws half a turn apart: their slopes cancel, which leaves -1 and then 1, with both edges
    // rounded.
    case Wave::Square: return Saw(phase, phaseStep) - Saw(std::fmod(phase + 0.5, 1), phaseStep);
    default: return std::sin(kTurn * phase);
    }
}

double Seconds(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

void FillWithNoise(Samples& samples, unsigned seed) {
    std::mt19937 random(seed);
    for (float& sample : samples)
        sample = static_cast<float>(2.0 * static_cast<double>(random()) / std::mt19937::max() - 1);
}

void AddPartial(Samples& samples, const Voice& voice, const Partial& partial, double glide, double transpose) {
    const double decay = DecayFactor(partial.decay);
    double gain = partial.gain;
    double phase = 0;
    // The loop ends early once a decaying partial has sunk to -100 dB.
    for (std::size_t i = 0; i < samples.size() && gain > 1e-5; ++i, gain *= decay) {
        double frequency = ValueAt(voice.pitch, Seconds(i) / glide) * transpose * partial.ratio;
        if (voice.vibrato.depth > 0)
            frequency *= std::exp2(voice.vibrato.depth / 12 * std::sin(kTurn * voice.vibrato.rate * Seconds(i)));
        const double phaseStep = frequency / kSampleRate;
        if (frequency < kHighestFrequency)
            samples[i] += static_cast<float>(gain * Oscillate(voice.wave, phase, phaseStep));
        // Adding up steps keeps the wave unbroken while the pitch moves. The phase also advances
        // through samples muted for being too high, and is wrapped because Saw expects it between
        // 0 and 1.
        phase += phaseStep;
        phase -= std::floor(phase);
    }
}

enum class Pass { Low, High, Band };

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
void Filter(Samples& samples, Pass pass, const Sweep& cutoff, double shift, double resonance, double length) {
    if (cutoff.empty())
        return;
    const double damping = 1 / resonance;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double frequency = std::min(ValueAt(cutoff, Seconds(i) / length) * shift, kHighestFrequency);
        const double g = std::tan(std::numbers::pi * frequency / kSampleRate);
        // The three outputs depend on one another within the same sample, so this solves for the
        // high-pass directly from the two states the previous sample left behind.
        const double high = (samples[i] - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        samples[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band);
    }
}

void Shape(Samples& samples, const Voice& voice, double length) {
    const double decay = DecayFactor(voice.decay);
    double level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = Seconds(i);
        if (time > voice.attack)
            level *= decay;
        const double rise = std::min(time / voice.attack, 1.0);
        // Stays at 1 until the note's length is reached, then drops to 0 over the release. It is
        // squared below, so halfway through the release the level is a quarter.
        const double fall = std::clamp(1 - (time - length) / voice.release, 0.0, 1.0);
        const double dip = voice.tremolo.depth * (0.5 - 0.5 * std::cos(kTurn * voice.tremolo.rate * time));
        samples[i] *= static_cast<float>(level * rise * fall * fall * (1 - dip));
    }
}

}  // namespace

Samples RenderNote(const Voice& voice, double length, double transpose, unsigned noiseSeed) {
    Samples samples(static_cast<std::size_t>((length + voice.release) * kSampleRate));
    const bool noise = voice.wave == Wave::Noise;
    if (noise)
        FillWithNoise(samples, noiseSeed);
    else
        for (const Partial& partial : voice.partials)
            AddPartial(samples, voice, partial, voice.glide > 0 ? voice.glide : length, transpose);

    // Partials have already been transposed through their pitch, so their filters stay put.
    const double shift = noise ? transpose : 1;
    Filter(samples, Pass::Low, voice.lowpass, shift, voice.resonance, length);
    Filter(samples, Pass::High, voice.highpass, shift, voice.resonance, length);
    Filter(samples, Pass::Band, voice.bandpass, shift, voice.resonance, length);
    // Distorting before Shape lets the envelope change the loudness without changing how hard the
    // sound is driven.
    if (voice.drive > 0)
        for (float& sample : samples)
            sample = static_cast<float>(std::tanh(voice.drive * sample));
    Shape(samples, voice, length);
    return samples;
}

}  // namespace ember::synth
