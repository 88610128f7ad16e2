/*
 * Brings up one run in a fixed order: the asset roots, the stores, the world, then the settings
 * that bear on the device. The check for the asset folder comes first, so a failure there throws
 * before a store is opened. Destruction runs the other way, with the world gone before the
 * services close.
 */
#include "platform/app/App.h"

#include "platform/content/ResourceTree.h"
#include "platform/content/Settings.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/services/Parse.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

void MountAssets(std::vector<fs::path> roots) {
    const fs::path assets = App::programFolder() / "assets";
    if (std::error_code error; !fs::is_directory(assets, error))
        throw std::runtime_error(Format("The asset folder {} is missing.", assets.string()));
    roots.push_back(assets);
    // Unlike the folder above, this one is added without a check that it exists.
    roots.push_back(App::programFolder() / "generated");
    Resources::SetRoots(std::move(roots));
}

void ApplySettings() {
    Settings::Override(DataFolder::path() / "settings.yaml");
    if (const auto platform = Device::ParsePlatform(Settings::Text("platform")))
        Device::setPlatform(*platform);
    else
        Log::Warning(Format("Ignored in the settings: '{}' is no platform.", Settings::Text("platform")));
}

std::optional<int> ParseSide(std::string_view text) {
    constexpr int kShortest = 64;
    constexpr int kLongest = 8192;
    const std::optional<int> side = ParseNumber<int>(text);
    // An empty optional compares as less than any number, so text that gives no number fails the
    // first test too.
    return side >= kShortest && side <= kLongest ? side : std::nullopt;
}

}  // namespace

App::OpenServices::OpenServices(const fs::path& dataFolder) {
    Services::Open(dataFolder);
}

App::OpenServices::~OpenServices() {
    Services::Close();
}

App::App(const Options& options) {
    MountAssets(options.extraAssets);
    m_Services.emplace(options.dataFolder);
    m_World.emplace();
    ApplySettings();
}

void App::SetPaused(bool paused) {
    // The world comes first, so that whatever its pause puts into Prefs is part of this save.
    m_World->SetPaused(paused);
    if (paused)
        Prefs::Save();
}

fs::path App::programFolder() {
    // Throws if the link can't be read, as on a system without /proc.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return {};
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

}  // namespace ember
