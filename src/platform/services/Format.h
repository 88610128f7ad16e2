#pragma once

#include <fmt/core.h>

#include <string>

namespace ember {

/// Text from a pattern such as "Level{0}" or "{0:02}:{1:02}". It never depends on the user's locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// The same for a pattern that is only known while running, such as a translated one.
template <class... Args>
std::string FormatDynamic(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace ember
