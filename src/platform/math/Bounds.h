#pragma once

#include "platform/math/Math.h"

namespace ember {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one once it is moved by the matrix.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 middle = matrix * Vec4(center(), 1);
        const Vec3 half = extents();
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {middle - reach, middle + reach};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  ///< A unit vector.
};

}  // namespace ember
