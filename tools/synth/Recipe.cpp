/*
 * Reads a recipe from YAML and lays its notes out in seconds. The instruments file comes first and
 * gives named drafts; each layer then starts from a copy of one, or from the defaults, and
 * overwrites what its own keys name. Reading is driven by tables from key to reader, in which Into
 * makes a reader that writes straight into a field. Arrange turns a finished draft into notes once
 * the tempo is known. A rejected value is thrown with its file and line.
 */
#include "Recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ember::synth {
namespace {

using Node = YAML::Node;
using Keys = std::map<std::string, std::function<void(const Node&)>>;

constexpr double kSoftHitGain = 0.45;
constexpr double kLongestTime = 600;

[[noreturn]] void Reject(const Node& node, const std::string& reason) {
    throw YAML::Exception(node.Mark(), reason);
}

/// Reads a file, and puts its name and the line on whatever goes wrong.
void ReadFile(const std::filesystem::path& file, const std::function<void(const Node&)>& read) {
    try {
        read(YAML::LoadFile(file.string()));
    } catch (const YAML::Exception& error) {
        // Marks count lines from zero, hence the + 1. The msg member is the bare reason, without
        // the position that what() adds.
        throw std::runtime_error(file.string() + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

template <class T>
const T& Choose(const Node& name, const std::map<std::string, T>& choices, const std::string& what) {
    if (const auto found = choices.find(name.Scalar()); found != choices.end())
        return found->second;
    std::string known;
    for (const auto& choice : choices)
        known += " " + choice.first;
    Reject(name, "unknown " + what + " '" + name.Scalar() + "'; known are:" + known);
}

void ReadMap(const Node& map, const Keys& keys) {
    if (!map.IsMap())
        Reject(map, "expected keys and values");
    // Readers run in the order of the file. A key that is not there leaves its field as it was,
    // which is how a layer keeps what its instrument set.
    for (const auto& entry : map)
        Choose(entry.first, keys, "key")(entry.second);
}

Node List(const Node& node) {
    if (!node.IsSequence() || node.size() == 0)
        Reject(node, "expected a list");
    return node;
}

double Number(const Node& node, double least = 0, double most = kLongestTime) {
    double value = 0;
    // Written as a negated range so that a NaN, for which both comparisons are false, is rejected
    // as well.
    if (!YAML::convert<double>::decode(node, value) || !(value >= least && value <= most)) {
        std::ostringstream reason;
        reason << "expected a number from " << least << " to " << most;
        Reject(node, reason.str());
    }
    return value;
}

auto Into(double& field, double least = 0, double most = kLongestTime) {
    // The reader holds a reference, so the field must live as long as the table that keeps the
    // reader.
    return [&field, least, most](const Node& node) { field = Number(node, least, most); };
}

auto Into(bool& field) {
    return [&field](const Node& node) { field = node.as<bool>(); };
}

auto Into(Wobble& field) {
    return [&field](const Node& node) {
        ReadMap(node, {{"rate", Into(field.rate, 0, 5000)}, {"depth", Into(field.depth, 0, 24)}});
    };
}

/// The frequency of a note such as C4, F#3 or Bb5.
double NoteFrequency(const std::string& name, const Node& where) {
    // The position in this string is the number of semitones above C, with blanks for the black
    // keys: E is 4 and A is 9.
    const std::size_t letter = name.empty() ? std::string::npos : std::string("C D EF G A B").find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (letter == std::string::npos || (name.size() != 2 && !sharp && !flat) || name.back() < '0' || name.back() > '8')
        Reject(where, "'" + name + "' is not a note");
    // A4 gives 0. C4 gives -9, about 261.6 Hz, and Bb5 gives 11 - 1 + 12 - 9 = 13, about 932.3 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + sharp - flat + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

double Frequency(const Node& node) {
    // Digits sort before 'A', so a word that begins with a letter is read as a note and a number
    // as hertz.
    const bool named = !node.Scalar().empty() && node.Scalar().front() >= 'A';
    return named ? NoteFrequency(node.Scalar(), node) : Number(node, 1, 20000);
}

auto Into(Sweep& field) {
    return [&field](const Node& node) {
        // Emptied first, so that a layer replaces the sweep of its instrument and does not add to
        // it.
        field.clear();
        if (node.IsScalar())
            field.push_back(Frequency(node));
        else
            for (const Node& point : List(node))
                field.push_back(Frequency(point));
    };
}

std::vector<Partial> ReadPartials(const Node& node) {
    std::vector<Partial> partials;
    for (const Node& row : List(node)) {
        if (List(row).size() < 2 || row.size() > 3)
            Reject(row, "a partial is [ratio, gain] or [ratio, gain, decay]");
        partials.push_back({Number(row[0]), Number(row[1]), row.size() == 3 ? Number(row[2]) : 0});
    }
    return partials;
}

/// A layer as it is written, before its notes are laid out in time. An instrument is one to start from.
struct Draft {
    Layer layer;
    double gain = 1;
    double length = 0;  ///< Seconds.
    bool held = false;
    double at = 0;      ///< Beats.
    double step = 0.5;  ///< Beats.
    double repeat = 1;
    // Kept unread until Arrange, because the tempo, the step and the pitch that it depends on may
    // come later in the file.
    std::optional<Node> notes;
    double grains = 0, grainSpan = 0, grainSemitones = 0;
};

using Instruments = std::map<std::string, Draft>;

Draft ReadDraft(const Node& node, const Instruments& instruments) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"square", Wave::Square},
                                                   {"noise", Wave::Noise}};
    // The instrument is copied before any other key is read, so the place of "use" among the keys
    // does not matter. A node that is no map gets a plain draft here and is then rejected by
    // ReadMap.
    Draft draft = node.IsMap() && node["use"] ? Choose(node["use"], instruments, "instrument") : Draft{};
    Voice& voice = draft.layer.voice;
    const Keys scatter{{"count", Into(draft.grains, 1)},
                       {"over", Into(draft.grainSpan)},
                       {"semitones", Into(draft.grainSemitones, 0, 36)}};
    ReadMap(node, {{"use", [](const Node&) {}},
                   {"wave", [&](const Node& value) { voice.wave = Choose(value, waves, "wave"); }},
                   {"pitch", Into(voice.pitch)},
                   {"glide", Into(voice.glide)},
                   {"partials", [&](const Node& value) { voice.partials = ReadPartials(value); }},
                   {"vibrato", Into(voice.vibrato)},
                   {"tremolo", Into(voice.tremolo)},
                   {"drive", Into(voice.drive)},
                   {"lowpass", Into(voice.lowpass)},
                   {"highpass", Into(voice.highpass)},
                   {"bandpass", Into(voice.bandpass)},
                   {"resonance", Into(voice.resonance, 0.1, 50)},
                   {"attack", Into(voice.attack, 0.0001)},
                   {"decay", Into(voice.decay)},
                   {"release", Into(voice.release, 0.001)},
                   {"pan", Into(draft.layer.pan, -1, 1)},
                   {"reverb", Into(draft.layer.reverb, 0, 1)},
                   {"gain", Into(draft.gain)},
                   {"length", Into(draft.length)},
                   {"held", Into(draft.held)},
                   {"at", Into(draft.at)},
                   {"step", Into(draft.step, 0.001)},
                   {"repeat", Into(draft.repeat, 1)},
                   {"notes", [&](const Node& value) { draft.notes.emplace(value); }},
                   {"scatter", [&](const Node& value) { ReadMap(value, scatter); }}});
    return draft;
}

/// Lays a line of notes out from time zero and returns the seconds it takes.
double ReadNotes(const Node& line, double step, double basePitch, std::vector<Note>& notes) {
    std::istringstream words(line.as<std::string>());
    std::size_t firstSounding = 0;
    double time = 0;
    // Each word but a bar takes one step: x is a full hit, o a softer one, a dot a rest, and names
    // joined by + a chord. With a step of 0.5, "C4 - . E4" gives C4 from 0 for 1 second and E4
    // from 1.5 for 0.5, and returns 2.
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        // A dash lengthens the notes of the step before it. Any other word here ends them, so a
        // dash after a dot lengthens nothing.
        if (word != "-")
            firstSounding = notes.size();
        if (word == "x" || word == "o") {
            notes.push_back({time, 0, 1, word == "x" ? 1 : kSoftHitGain});
        } else if (word != "." && word != "-") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                notes.push_back({time, 0, NoteFrequency(name, line) / basePitch, 1});
        }
        for (std::size_t i = firstSounding; i < notes.size(); ++i)
            notes[i].length += step;
        time += step;
    }
    return time;
}

/// A shower of the same note, thinning out and growing softer.
std::vector<Note> Scatter(const Draft& draft, double beat, std::mt19937& random) {
    const auto unit = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    std::vector<Note> notes;
    for (int i = 0; i < draft.grains; ++i) {
        // Grain i falls somewhere in its own share of the span, and the power draws the shares
        // toward the beginning: 0.5 becomes about 0.38.
        const double progress = std::pow((i + unit()) / draft.grains, 1.4);
        const double transpose = std::exp2((2 * unit() - 1) * draft.grainSemitones / 12);
        notes.push_back({progress * draft.grainSpan * beat, 0, transpose, (1 - 0.7 * progress) * (0.5 + 0.5 * unit())});
    }
    return notes;
}

Layer Arrange(const Draft& draft, const Node& where, double beat, std::mt19937& random) {
    Layer layer = draft.layer;
    std::vector<Note> phrase;
    double phraseLength = draft.step * beat;
    // Written notes win over a scatter, and with neither there is one plain note. Names are
    // measured against the last point of the pitch sweep. Without written notes, rounds follow one
    // another after a single step, so long ones overlap.
    if (draft.notes)
        phraseLength = ReadNotes(*draft.notes, draft.step * beat, layer.voice.pitch.back(), phrase);
    else
        phrase = draft.grains > 0 ? Scatter(draft, beat, random) : std::vector<Note>(1);

    for (int round = 0; round < draft.repeat; ++round) {
        for (Note note : phrase) {
            note.start += draft.at * beat + round * phraseLength;
            note.gain *= draft.gain;
            if (!draft.held)
                note.length = draft.length > 0 ? draft.length : layer.voice.attack + layer.voice.decay;
            // Held notes need a written length, which a scatter does not give. The others need a
            // length or a decay; an attack alone is not enough.
            if (draft.held ? note.length == 0 : draft.length + layer.voice.decay == 0)
                Reject(where, "a layer needs a decay, a length, or notes that are held");
            layer.notes.push_back(note);
        }
    }
    return layer;
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    Instruments instruments;
    ReadFile(instrumentsFile, [&](const Node& root) {
        // Instruments are added in the order of the file, so one may use those above it.
        for (const auto& entry : root)
            instruments.emplace(entry.first.Scalar(), ReadDraft(entry.second, instruments));
    });

    Recipe recipe;
    ReadFile(file, [&](const Node& root) {
        double tempo = 60;
        double loopBeats = 0;
        // Layers are just checked to be a list here. They are arranged below, when the whole map
        // has been read and the tempo is known.
        ReadMap(root, {{"level", Into(recipe.level, -60, 0)},
                       {"tempo", Into(tempo, 1)},
                       {"loop", Into(loopBeats, 0.01)},
                       {"stereo", Into(recipe.stereo)},
                       {"layers", List}});
        if (!root["layers"])
            Reject(root, "a recipe needs layers");
        const double beat = 60 / tempo;
        if (loopBeats > 0)
            recipe.loop = loopBeats * beat;
        // It starts from the default seed, so a recipe gives the same scatter each time. The
        // layers draw from it in turn, so a scatter added to one changes those in the layers after
        // it.
        std::mt19937 random;
        for (const Node& node : root["layers"])
            recipe.layers.push_back(Arrange(ReadDraft(node, instruments), node, beat, random));
    });
    return recipe;
}

}  // namespace ember::synth
