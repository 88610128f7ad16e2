#pragma once

#include "platform/math/Bounds.h"

#include <array>

namespace ember {

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        m_Planes = {rows[3] + rows[2], rows[3] + rows[0], rows[3] - rows[0],
                    rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
    }

    /// May be true of a box just outside a corner. False of one that is not finite.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.center();
        const Vec3 extents = box.extents();
        return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace ember
