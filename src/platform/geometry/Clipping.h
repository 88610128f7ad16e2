#pragma once

#include "platform/render/Mesh.h"

#include <span>

// Cutting closed meshes with planes. A mesh may be many closed parts, which may overlap.
namespace ember {

struct Plane {
    Vec3 normal;  ///< A unit vector.
    float offset = 0;

    /// Positive on the side that the normal points to.
    float Height(const Vec3& point) const { return Dot(normal, point) - offset; }
};

/// What lies above and below a plane, each closed with a flat cap in its first sub-mesh.
struct MeshHalves {
    Mesh above;
    Mesh below;
};

MeshHalves SplitMesh(const Mesh& mesh, const Plane& plane, const Color& capColor);

/// Planes that face outward and enclose the mesh, once it is moved by the matrix. They are its very faces when it
/// is convex and has few; of faces that are nearly parallel the largest stands for all. None for a flat mesh.
std::vector<Plane> EnclosingPlanes(const Mesh& mesh, const Mat4& matrix);

/// The mesh without what lies below all of the planes. The faces of the hole are one more sub-mesh.
Mesh SubtractConvex(const Mesh& mesh, std::span<const Plane> planes);

}  // namespace ember
