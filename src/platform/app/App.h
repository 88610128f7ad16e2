#pragma once

#include "platform/scene/World.h"

#include <filesystem>

namespace ember {

/// One run of the game, from launch to quit: the assets, the stores, the settings and the world. It has no devices.
class App {
public:
    struct Options {
        std::filesystem::path dataFolder;                ///< Empty for the user's own.
        std::vector<std::filesystem::path> extraAssets;  ///< Searched before the shipped assets.
    };

    /// Throws one sentence when the assets are not beside the program.
    explicit App(const Options& options);

    World& world() { return *m_World; }
    /// What was not on disk is written before the app pauses, for it may never wake.
    void SetPaused(bool paused);

    static std::filesystem::path programFolder();

private:
    /// Outlives the world, so that the stores are written after the last hook.
    struct OpenServices {
        explicit OpenServices(const std::filesystem::path& dataFolder);
        ~OpenServices();
    };

    std::optional<OpenServices> m_Services;
    std::optional<World> m_World;
};

/// A size written as "540x960".
struct PixelSize {
    int width = 0;
    int height = 0;

    static std::optional<PixelSize> Parse(std::string_view text);
};

}  // namespace ember
