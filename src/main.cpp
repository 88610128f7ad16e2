/*
 * Turns the command line into options, plays one scene in a window, and reports a std::exception
 * on stderr with exit code 1.
 */
#include "platform/app/GameWindow.h"
#include "platform/app/LaunchOptions.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Log.h"

#include <cstdio>

namespace ember {
namespace {

void Play(const LaunchOptions& options) {
    Log::SetVerbose(options.verbose);
    App app(options.app);
    // Checked before the window is made, so a wrong name ends in a message and no window opens.
    if (!Scenes::Exists(options.scene))
        throw std::runtime_error("There is no scene '" + options.scene + "'.");

    GameWindow window(app, options.size);
    Scenes::LoadNow(options.scene);
    window.Run();
    if (!app.world().quitError().empty())
        throw std::runtime_error(app.world().quitError());
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using ember::LaunchOptions;
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Game, argc, argv);
    // Parse may answer with an exit code instead of options, and then nothing is started.
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    try {
        ember::Play(std::get<LaunchOptions>(parsed));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
