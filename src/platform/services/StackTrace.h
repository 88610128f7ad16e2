#pragma once

#include <string>

namespace ember {

/// The calling thread's stack, one frame a line, as addresses that addr2line resolves.
std::string StackTrace();

}  // namespace ember
