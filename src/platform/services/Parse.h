#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace ember {

/// The number that the whole text spells, whatever the user's locale. Nothing for any other text, and for a number
/// that is not finite or does not fit. A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    const bool valid = error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
    return valid ? std::optional(value) : std::nullopt;
}

/// The text without the blanks and line ends around it.
inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace ember
