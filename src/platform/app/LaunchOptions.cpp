/*
 * Fills a LaunchOptions from the command line, or gives the exit code to leave with. The parser
 * writes straight into the fields it was bound to; the size alone is gathered as text and
 * converted after parsing. Playtest options are registered only for that program, so the game
 * turns them down as unknown.
 */
#include "platform/app/LaunchOptions.h"

#include "platform/services/Device.h"
#include "platform/services/Format.h"

#include <CLI/CLI.hpp>

namespace ember {

std::variant<LaunchOptions, int> LaunchOptions::Parse(Program program, int argc, char** argv) {
    LaunchOptions options;
    std::string size;
    const bool playtest = program == Program::Playtest;

    CLI::App parser(playtest ? "Plays Emberspike by a script, with no window." : "Emberspike, a casual 3D runner.");
    parser.set_version_flag("--version", "Emberspike " + Device::appVersion());
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return Format("{}.\n", error.what()); });
    parser.add_option("--data-dir", options.app.dataFolder, "Where the profile, preferences and logs lie")
        ->type_name("DIR");
    parser.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    parser.add_option("--size", size, "The picture's size in pixels")->type_name("WxH")->check([](const auto& text) {
        return PixelSize::Parse(text) ? "" : "a size is written like 540x960, each side from 64 to 8192";
    });
    parser.add_flag("--verbose", options.verbose, "Show every log line");
    if (playtest) {
        parser.add_option("--seed", options.seed, "The seed of every random choice")->type_name("N");
        parser.add_flag("--draw", options.draw, "Draw every frame to completion");
        parser.add_option("--start-data", options.startData, "Files to copy into the data folder first")
            ->check(CLI::ExistingDirectory);
        // One value per use, so that a script written right after the folder is not swallowed as a
        // second folder.
        parser.add_option("--assets", options.app.extraAssets, "A folder searched before the game's assets")
            ->allow_extra_args(false)
            ->check(CLI::ExistingDirectory);
        parser.add_option("--shots", options.shotFolder, "Where 'shot' writes its pictures")->type_name("DIR");
        parser.add_option("SCRIPT", options.script, "The script; - reads standard input")->required();
    }

    try {
        // Asking for the help or the version also arrives as a ParseError, with code 0.
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Printing happens inside exit. Its many nonzero codes are folded into 2.
        return parser.exit(error) == 0 ? 0 : 2;
    }
    // A size that was given has already passed the check on its option.
    options.size = PixelSize::Parse(size);
    return options;
}

}  // namespace ember
