/*
 * Finds the first unused picture number and asks the graphics side for a capture into that file,
 * logging the same path.
 */
#include "core/ScreenshotHelper.h"

#include "core/GameDebug.h"
#include "platform/render/Graphics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace ember::ScreenshotHelper {

std::filesystem::path NextFile() {
    // With 1 and 2 taken this returns 3, and a gap left by a deleted picture is filled first.
    for (int number = 1;; ++number) {
        const auto file = DataFolder::path().parent_path() / Format("Screenshots/screenshot_{0}.png", number);
        if (!Files::Exists(file))
            return file;
    }
}

void Capture() {
    const std::filesystem::path file = NextFile();
    Graphics::RequestCapture(file);
    GameDebug::LogNotes("截屏完成：" + file.string());
}

}  // namespace ember::ScreenshotHelper
