/*
 * Turns the return addresses on the calling thread's stack into text, at most 32 frames deep.
 */
#include "platform/services/StackTrace.h"

#include "platform/services/Format.h"

#include <execinfo.h>

#include <cstdlib>

namespace ember {

std::string StackTrace() {
    constexpr int kMaxFrames = 32;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    char** names = backtrace_symbols(frames, count);
    std::string text;
    // Frame 0 is this function itself. The names are null when memory runs out, which gives an
    // empty text.
    for (int frame = 1; names && frame < count; ++frame)
        text += Format("{}  at {}", text.empty() ? "" : "\n", names[frame]);
    std::free(static_cast<void*>(names));
    return text;
}

}  // namespace ember
