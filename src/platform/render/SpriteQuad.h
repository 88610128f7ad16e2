#pragma once

#include "platform/render/Drawable.h"

namespace ember {

/// A whole picture in one colour, reaching `right` and `up` from its centre.
inline Quad SpriteQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color, float additive) {
    return {.corners = {center - right - up, center - right + up, center + right + up, center + right - up},
            .colors = {color, color, color, color},
            .additive = additive};
}

}  // namespace ember
