#pragma once

#include "Playthrough.h"
#include "platform/storage/Json.h"

#include <istream>
#include <map>

namespace ember::playtest {

/// The words that follow a command. Asking for one that is missing or malformed fails the line.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    std::size_t size() const { return m_Words.size(); }
    const std::string& Text(std::size_t index) const;
    float Number(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return index < size() ? Number(index) : fallback; }
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> m_Words;
};

/// What a probe reads: a number or a text. Truth values are 0 and 1, and what is not there is an empty text.
struct Reading {
    Reading() = default;
    Reading(std::string value) : text(std::move(value)) {}
    Reading(double value);

    std::string text;
};

Reading ReadingOf(const Json& value);

/// Runs the lines of a script on a playthrough. A command fails by throwing.
class Script {
public:
    using Command = std::function<void(Playthrough& game, const Arguments& arguments)>;

    explicit Script(Playthrough& game);

    void AddCommand(std::string name, Command command);
    void AddProbe(std::string name, std::function<Reading()> probe);
    /// All probes named "FAMILY.MEMBER".
    void AddProbeFamily(std::string family, std::function<Reading(const std::string& member)> probe);

    Reading Read(const std::string& probe) const;
    /// "-" is standard input. What fails is thrown with its file and line.
    void RunFile(const std::filesystem::path& file);

    /// Thrown by a command to end the script as a success.
    struct Finished {};

private:
    void Run(std::istream& lines, const std::filesystem::path& file);
    void RunCommand(std::vector<std::string> words);
    /// Whether "PROBE OP VALUE" holds.
    bool Holds(const Arguments& arguments) const;
    [[noreturn]] void FailExpectation(const Arguments& arguments) const;

    Playthrough& m_Game;
    std::filesystem::path m_Folder;  ///< Of the file being run.
    std::map<std::string, Command> m_Commands;
    std::map<std::string, std::function<Reading()>> m_Probes;
    std::map<std::string, std::function<Reading(const std::string&)>> m_ProbeFamilies;
};

/// The commands and probes that need no knowledge of the game.
void AddPlatformWords(Script& script);
/// Those that steer the runner and read the level and the profile.
void AddGameWords(Script& script);
/// Those that walk about the level-end area and read it.
void AddYardWords(Script& script);

}  // namespace ember::playtest
