#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ember {

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layers that assets/layers.yaml names. Layer 0 is the default.
namespace Layers {

std::span<const std::string> names();
/// Throws for a name that is no layer.
int Index(std::string_view name);
LayerMask Mask(std::string_view name);

}  // namespace Layers
}  // namespace ember
