/*
 * Rereads the game's log every 15 frames and shows its last nine lines, gathered from the end
 * backwards; a log that can't be read shows as no text.
 */
#include "devtools/LogView.h"

#include "platform/content/Fields.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr int kFramesBetweenReads = 15;
constexpr int kLines = 9;
constexpr std::size_t kLongestLine = 200;

}  // namespace

REGISTER_COMPONENT(LogView);

void LogView::OnFrame() {
    if (Time::frameCount() % kFramesBetweenReads != 0)
        return;
    const std::string log = Files::Read(DataFolder::path() / "game.log").value_or("");
    std::string_view rest = log;
    std::string shown;
    // The search starts before the line's own newline, and the size test keeps that subtraction
    // from wrapping. When no earlier newline exists, npos + 1 is 0, the start of the log.
    for (int lines = 0; lines < kLines && rest.size() > 1; ++lines) {
        const std::size_t begin = rest.rfind('\n', rest.size() - 2) + 1;
        // Inserting at the front restores the order of the file.
        shown.insert(0, rest.substr(begin, kLongestLine));
        rest = rest.substr(0, begin);
    }
    Get<Text>()->setText(shown);
}

}  // namespace ember
