/*
 * Turns closed contours, given as straight segments, into an image whose bytes tell how far each
 * pixel centre is from the nearest edge and on which side. Segments first lower the squared
 * distances of the pixels around them; then each row sums the windings of its crossings from left
 * to right to tell inside from outside. Distances stop at `spread`, which must be above zero.
 */
#include "platform/widgets/DistanceField.h"

namespace ember {
namespace {

/// Pixels worked on at once. Each row of distances has this many to spare.
constexpr int kLanes = 4;

/// Where a level line crosses a contour, and +1 or -1 for the way in which the contour runs there.
struct Crossing {
    float x;
    int winding;
};

std::optional<Crossing> CrossingAt(const Segment& segment, float y) {
    // With `<=` at both ends, a corner between two rising segments counts once and a level segment
    // never, so along.y is not zero below.
    if ((segment.from.y <= y) == (segment.to.y <= y))
        return std::nullopt;
    const Vec2 along = segment.to - segment.from;
    return Crossing{segment.from.x + along.x * (y - segment.from.y) / along.y, along.y > 0 ? 1 : -1};
}

bool IsInside(std::span<const Segment> contours, Vec2 point) {
    int winding = 0;
    for (const Segment& segment : contours) {
        if (const std::optional<Crossing> crossing = CrossingAt(segment, point.y); crossing && crossing->x < point.x)
            winding += crossing->winding;
    }
    return winding != 0;
}

/// Where strokes overlap, a contour runs through the inside of the shape and is no edge of it.
bool IsBuried(std::span<const Segment> contours, const Segment& segment) {
    constexpr float kProbeDistance = 0.05f;
    const Vec2 along = Normalized(segment.to - segment.from) * kProbeDistance;
    const Vec2 aside{-along.y, along.x};
    const Vec2 middle = (segment.from + segment.to) * 0.5f;
    return IsInside(contours, middle + aside) && IsInside(contours, middle - aside);
}

/// The inner loop has a fixed length and clamps without a branch, so that the compiler vectorises it.
void LowerToSegment(std::vector<float>& squaredDistances, glm::ivec2 size, const Segment& segment, float spread) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(segment.from, segment.to) - spread), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(segment.from, segment.to) + spread) + 1, size);
    const Vec2 along = segment.to - segment.from;
    // A segment of no length gets a zero projector, and so measures the distance to its point.
    const Vec2 projector = along / std::max(LengthSquared(along), kTinyLength);
    for (int y = low.y; y < high.y; ++y) {
        float* row = squaredDistances.data() + std::ptrdiff_t(y) * (size.x + kLanes);
        const float up = float(y) + 0.5f - segment.from.y;
        // The last step may run up to three pixels past the box; at the right edge the spare
        // columns take them in.
        for (int x = low.x; x < high.x; x += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane) {
                const float right = float(x + lane) + 0.5f - segment.from.x;
                const float unclamped = right * projector.x + up * projector.y;
                // Clamps to 0..1: -0.5 gives (0.5 - 1.5 + 1) / 2 = 0, 0.25 stays, and 2 gives (2 -
                // 1 + 1) / 2 = 1.
                const float share = (std::abs(unclamped) - std::abs(unclamped - 1) + 1) / 2;
                const float dx = right - along.x * share;
                const float dy = up - along.y * share;
                row[x + lane] = std::min(float{row[x + lane]}, dx * dx + dy * dy);
            }
        }
    }
}

}  // namespace

Pixels MakeDistanceField(std::span<const Segment> contours, int width, int height, float spread) {
    std::vector<float> squaredDistances(std::size_t(width + kLanes) * height, spread * spread);
    for (const Segment& segment : contours) {
        if (!IsBuried(contours, segment))
            LowerToSegment(squaredDistances, {width, height}, segment, spread);
    }

    Pixels field{width, height, 1, std::vector<std::uint8_t>(std::size_t(width) * height)};
    std::vector<int> windingSteps;
    for (int y = 0; y < height; ++y) {
        windingSteps.assign(width + 1, 0);
        for (const Segment& segment : contours) {
            if (const std::optional<Crossing> crossing = CrossingAt(segment, float(y) + 0.5f))
                windingSteps[std::clamp(int(crossing->x + 0.5f), 0, width)] += crossing->winding;
        }
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += windingSteps[x];
            const float distance = std::sqrt(squaredDistances[std::size_t(y) * (width + kLanes) + x]);
            const float depth = distance / (winding != 0 ? spread : -spread);
            // The edge falls at 128, full depth inside at 255 and outside at 0.
            field.bytes[std::size_t(y) * width + x] = std::uint8_t((0.5f + 0.5f * depth) * 255 + 0.5f);
        }
    }
    return field;
}

}  // namespace ember
