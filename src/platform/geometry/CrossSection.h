#pragma once

#include "platform/geometry/Clipping.h"

namespace ember {

/// Finds where planes pass through the solid of a closed mesh. It needs no knowledge of which triangles are
/// neighbours, so split vertices, holes and parts that overlap are all the same to it.
class CrossSection {
public:
    /// Its front faces the way of the plane's normal. Two corners may be one.
    using Trapezoid = std::array<Vec3, 4>;

    /// The mesh must outlive this.
    explicit CrossSection(const Mesh& mesh);

    /// Pieces that tile the section; with points given, at least that part of it which they span.
    std::vector<Trapezoid> At(const Plane& plane, std::span<const Vec3> spanned = {}) const;

private:
    /// Triangles that follow each other, and so lie near each other.
    struct Run {
        std::span<const std::uint32_t> indices;
        Bounds bounds;
    };

    const Mesh& m_Mesh;
    std::vector<Run> m_Runs;
};

/// How far along an edge it passes a plane, from the heights of its ends. Both triangles of an edge must ask from
/// the same end, the lower, to get the very same point.
inline float CrossingShare(float lowHeight, float highHeight) {
    return lowHeight / (lowHeight - highHeight);
}

/// Two unit vectors in a plane, whose cross product is its normal.
std::pair<Vec3, Vec3> AxesOf(const Plane& plane);

}  // namespace ember
