#pragma once

#include "platform/render/Texture.h"

#include <span>

namespace ember {

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// One channel that is 0.5 on the edge of a shape and reaches 1 and 0 at `spread` pixels inside and outside it.
/// The segments, in pixels, make closed contours. Contours may overlap; they should be cut into short pieces.
Pixels MakeDistanceField(std::span<const Segment> contours, int width, int height, float spread);

}  // namespace ember
