#pragma once

#include <filesystem>

/// Starts and ends the process-wide services together.
namespace ember::Services {

/// Sets the data folder (an empty path is the default one) and opens the log, preferences and analytics in it.
void Open(const std::filesystem::path& dataFolder);
/// Writes the stores, joins their threads and HTTP's, and leaves every service as the program found it.
void Close();

}  // namespace ember::Services
