#pragma once

#include <optional>
#include <string_view>

namespace ember {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Return, Escape, LeftShift,
    Count
};
// clang-format on

/// The key of a name such as "S", "space" or "Left Shift". Case and blanks do not matter.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace ember
