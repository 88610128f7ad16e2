/*
 * Runs one script against a fresh playthrough and turns the outcome into an exit code. The
 * platform, game and yard words are registered before the script is read. The frame summary is
 * printed whether the script passed or failed, and after a run the code is 0 just when it passed
 * and no fault was counted.
 */
#include "Script.h"
#include "platform/services/Log.h"

#include <iostream>

namespace ember::playtest {
namespace {

bool Play(const LaunchOptions& options) {
    Log::SetVerbose(options.verbose);
    Playthrough game(options);
    Script script(game);
    AddPlatformWords(script);
    AddGameWords(script);
    AddYardWords(script);

    bool passed = true;
    try {
        script.RunFile(options.script);
    } catch (const Script::Finished&) {  // NOLINT(bugprone-empty-catch): an early end, as a success.
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        passed = false;
    }
    std::cout << game.times().Summary() << " faults " << Log::faultCount() << '\n' << std::flush;
    return passed;
}

}  // namespace
}  // namespace ember::playtest

int main(int argc, char** argv) {
    using ember::LaunchOptions;
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Playtest, argc, argv);
    // Parse gives either an exit code, with which the program ends here, or the options.
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    try {
        // Faults are counted last, so that those of the quit count too.
        return ember::playtest::Play(std::get<LaunchOptions>(parsed)) && ember::Log::faultCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
