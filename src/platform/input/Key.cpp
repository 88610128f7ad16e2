/*
 * Strips a name down to lower-case letters without spaces, then reads it as a single letter or
 * looks it up in a small table of longer names.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace ember {

std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 8> kNamed{{
        {"up", Key::Up},
        {"down", Key::Down},
        {"left", Key::Left},
        {"right", Key::Right},
        {"space", Key::Space},
        {"return", Key::Return},
        {"escape", Key::Escape},
        {"leftshift", Key::LeftShift},
    }};

    std::string plain;
    for (const unsigned char letter : name) {
        // Only the space character is dropped, so "Left Shift" finds "leftshift" while
        // "left_shift" finds nothing.
        if (letter != ' ')
            plain += char(std::tolower(letter));
    }
    // Key starts with A to Z in order, so the distance from 'a' is the value: "S" gives 18, which
    // is Key::S.
    if (plain.size() == 1 && plain[0] >= 'a' && plain[0] <= 'z')
        return Key(plain[0] - 'a');
    for (const auto& [known, key] : kNamed) {
        if (plain == known)
            return key;
    }
    return std::nullopt;
}

}  // namespace ember
