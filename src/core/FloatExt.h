#pragma once

#include <cmath>

namespace ember::FloatExt {

/// Whether two numbers round alike at this many decimals. Those too large for that must be exactly equal.
inline bool FloatCompare(float a, float b, int round) {
    constexpr float kLimit = 0x1p31f;
    const auto scale = static_cast<float>(std::pow(10.0, round));
    const float scaledA = std::trunc(a * scale + 0.5f);
    const float scaledB = std::trunc(b * scale + 0.5f);
    return std::abs(scaledA) < kLimit ? scaledA == scaledB : a == b;
}

inline bool EqualWith(float a, float b) {
    return FloatCompare(a, b, 6);
}

}  // namespace ember::FloatExt
