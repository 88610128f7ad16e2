#pragma once

#include <filesystem>

/// The folder that holds the player's files. Main thread only.
namespace ember::DataFolder {

/// Absolute, with no trailing slash. It may not exist yet: whatever writes into it makes it.
std::filesystem::path path();
/// An empty path stands for the default, $XDG_DATA_HOME/emberspike/data.
void setPath(const std::filesystem::path& folder);

}  // namespace ember::DataFolder
