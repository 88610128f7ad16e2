/*
 * Holds a colour as four floats with plain arithmetic on each channel. Alpha is treated like the
 * rest and nothing is clamped, so a sum or difference can leave the range 0 to 1.
 */
#pragma once

namespace ember {

/// A colour as it shows on the screen (sRGB), 0 to 1 a channel, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives r 1, g 128 / 255 or about 0.502, and
    // b 0.
    static constexpr Color FromRgb(unsigned rgb) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace ember
