/*
 * Reads a script line by line, splits each line into words and hands the words after the first to
 * the command of that name. Commands act on the playthrough; the conditional ones compare the
 * reading of a named probe with a value, and some then run a further command taken from the same
 * line. Commands and probes sit in maps and have to be added before a line names them. A failure
 * travels up as an exception, and Run puts the file and line on it.
 */
#include "Script.h"

#include "platform/services/Format.h"
#include "platform/services/Parse.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace ember::playtest {
namespace {

constexpr float kDefaultTimeOut = 60;
constexpr int kMostRounds = 200;

/// Blanks part the words, double quotes join them, and '#' begins a comment.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A '#' counts just at the start of a word, so a#b stays whole, and a quoted word may begin
    // with one. The line: expect name == "b c" # why, gives four words.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

bool Compare(const std::string& left, const std::string& op, const std::string& right) {
    const std::optional<double> a = ParseNumber<double>(left);
    const std::optional<double> b = ParseNumber<double>(right);
    // When both sides parse they are compared as numbers, so 1.0 equals 1; otherwise equality is
    // one of text. The four orderings are false, not an error, when either side is no number, so <
    // and >= can both fail for the same reading.
    const bool numbers = a && b;
    if (op == "==" || op == "!=")
        return (numbers ? *a == *b : left == right) == (op == "==");
    if (op == "has")
        return left.find(right) != std::string::npos;
    if (op == "<" || op == "<=")
        return numbers && (op == "<" ? *a < *b : *a <= *b);
    if (op == ">" || op == ">=")
        return numbers && (op == ">" ? *a > *b : *a >= *b);
    throw std::runtime_error(Format("'{}' is no comparison", op));
}

/// What follows `PROBE OP VALUE`.
std::vector<std::string> GuardedCommand(const Arguments& arguments) {
    // Text throws when no command follows, and the callers come here before they test the
    // condition, so a line without a command fails even if its condition is false.
    std::vector<std::string> command{arguments.Text(3)};
    for (std::size_t i = 4; i < arguments.size(); ++i)
        command.push_back(arguments.Text(i));
    return command;
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= size())
        throw std::runtime_error("an argument is missing");
    return m_Words[index];
}

float Arguments::Number(std::size_t index) const {
    if (const std::optional<double> number = ParseNumber<double>(Text(index)))
        return float(*number);
    throw std::runtime_error(Format("'{}' is no number", Text(index)));
}

// Rounded, so that a float such as 0.45 equals what a script writes.
Reading::Reading(double value) : text(Format("{}", std::round(value * 1e4) / 1e4 + 0.0)) {}

Reading ReadingOf(const Json& value) {
    if (value.isNumber())
        return value.AsDouble();
    return value.isNull() || value.isString() ? value.AsString() : value.Dump();
}

// The built-in commands keep a pointer to this script, so it must stay where it is: the commands
// of a copy would still act on the first one.
Script::Script(Playthrough& game) : m_Game(game) {
    AddCommand("expect", [this](Playthrough&, const Arguments& arguments) {
        if (!Holds(arguments))
            FailExpectation(arguments);
    });
    AddCommand("until", [this](Playthrough& playing, const Arguments& arguments) {
        if (!playing.RunUntil([&] { return Holds(arguments); }, arguments.Number(3, kDefaultTimeOut)))
            FailExpectation(arguments);
    });
    AddCommand("if", [this](Playthrough&, const Arguments& arguments) {
        const std::vector<std::string> command = GuardedCommand(arguments);
        if (Holds(arguments))
            RunCommand(command);
    });
    AddCommand("while", [this](Playthrough&, const Arguments& arguments) {
        const std::vector<std::string> command = GuardedCommand(arguments);
        for (int rounds = 0; Holds(arguments); ++rounds) {
            // Checked after the condition, so 200 rounds may run, and the error comes when the
            // condition still holds after them.
            if (rounds == kMostRounds)
                throw std::runtime_error(Format("still so after {} rounds", kMostRounds));
            RunCommand(command);
        }
    });
    AddCommand("print", [this](Playthrough&, const Arguments& arguments) {
        for (std::size_t i = 0; i < arguments.size(); ++i)
            std::cout << (i > 0 ? "  " : "") << arguments.Text(i) << " " << Read(arguments.Text(i)).text;
        std::cout << '\n' << std::flush;
    });
    AddCommand("include", [this](Playthrough&, const Arguments& arguments) {
        // Worked out before the loop, because running the file changes m_Folder to that file's own
        // folder.
        const std::filesystem::path file = m_Folder / arguments.Text(0);
        for (int times = int(arguments.Number(1, 1)); times > 0; --times)
            RunFile(file);
    });
}

void Script::AddCommand(std::string name, Command command) {
    // A name that is already taken keeps its first command, since emplace does not overwrite.
    m_Commands.emplace(std::move(name), std::move(command));
}

void Script::AddProbe(std::string name, std::function<Reading()> probe) {
    m_Probes.emplace(std::move(name), std::move(probe));
}

void Script::AddProbeFamily(std::string family, std::function<Reading(const std::string&)> probe) {
    m_ProbeFamilies.emplace(std::move(family), std::move(probe));
}

Reading Script::Read(const std::string& probe) const {
    // Full names come first, so a single probe may have a dot in its name. Otherwise the first dot
    // parts family from member: a.b.c asks family a for b.c.
    if (const auto found = m_Probes.find(probe); found != m_Probes.end())
        return found->second();
    const std::size_t dot = probe.find('.');
    const auto family = m_ProbeFamilies.find(probe.substr(0, dot));
    if (dot == std::string::npos || family == m_ProbeFamilies.end())
        throw std::runtime_error(Format("there is no probe '{}'", probe));
    return family->second(probe.substr(dot + 1));
}

void Script::RunFile(const std::filesystem::path& file) {
    if (file == "-")
        return Run(std::cin, file);
    std::ifstream lines(file);
    if (!lines)
        throw std::runtime_error(Format("{} cannot be read", file.string()));
    Run(lines, file);
}

void Script::Run(std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto failure = [&](std::string_view why) {
            return std::runtime_error(Format("{}:{}: {}\n  {}", file.string(), number, line, why));
        };
        ++number;
        // Set anew for each line, because an include on the line before leaves the folder of its
        // own file here.
        m_Folder = file.parent_path();
        // An error in an included file passes through here once per file, so the message names the
        // including line first and the inner one after it. Finished is no std::exception and goes
        // on to the caller of RunFile.
        try {
            RunCommand(SplitWords(line));
        } catch (const Playthrough::GameQuit&) {
            throw failure("the game has quit");
        } catch (const std::exception& error) {
            throw failure(error.what());
        }
    }
}

void Script::RunCommand(std::vector<std::string> words) {
    if (words.empty())
        return;
    const auto command = m_Commands.find(words.front());
    if (command == m_Commands.end())
        throw std::runtime_error(Format("there is no command '{}'", words.front()));
    words.erase(words.begin());
    command->second(m_Game, Arguments(std::move(words)));
}

bool Script::Holds(const Arguments& arguments) const {
    return Compare(Read(arguments.Text(0)).text, arguments.Text(1), arguments.Text(2));
}

void Script::FailExpectation(const Arguments& arguments) const {
    throw std::runtime_error(Format("{} is '{}'", arguments.Text(0), Read(arguments.Text(0)).text));
}

}  // namespace ember::playtest
