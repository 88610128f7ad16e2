#pragma once

#include <filesystem>

namespace ember::ScreenshotHelper {

/// The first free Screenshots/screenshot_N.png beside the data folder.
std::filesystem::path NextFile();
/// Has the next picture written there.
void Capture();

}  // namespace ember::ScreenshotHelper
