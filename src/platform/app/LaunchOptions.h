#pragma once

#include "platform/app/App.h"

#include <variant>

namespace ember {

/// The command line of a program that runs the game.
struct LaunchOptions {
    enum class Program { Game, Playtest };

    App::Options app;
    std::string scene = "Game";
    std::optional<PixelSize> size;
    bool verbose = false;

    // Playtest only.
    std::string script;
    std::filesystem::path startData;
    std::filesystem::path shotFolder;
    std::uint64_t seed = 1;
    bool draw = false;

    /// The options; or the exit code, once the help, the version or a complaint has been printed.
    static std::variant<LaunchOptions, int> Parse(Program program, int argc, char** argv);
};

}  // namespace ember
