/*
 * Opens the services on one data folder and later returns them to their starting state. The log
 * file is set before the stores open and is closed after they have closed, so that what they log
 * in between can reach it.
 */
#include "platform/services/Services.h"

#include "platform/services/Analytics.h"
#include "platform/services/Calendar.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/services/Http.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace ember::Services {

void Open(const std::filesystem::path& dataFolder) {
    DataFolder::setPath(dataFolder);
    // Read back rather than reused, because an empty argument has by now become the default
    // folder.
    const std::filesystem::path folder = DataFolder::path();
    Log::SetFile(folder / "game.log");
    Prefs::Open(folder);
    Analytics::Open(folder);
}

void Close() {
    Prefs::Close();
    Analytics::Close();
    Http::Shutdown();
    Haptics::Reset();
    Device::Reset();
    Calendar::Reset();
    Random::Unseed();
    Files::SetFailure({});
    Log::SetFile({});
    DataFolder::setPath({});
}

}  // namespace ember::Services
