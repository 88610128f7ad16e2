#pragma once

#include "platform/geometry/Contour.h"
#include "platform/render/Mesh.h"

#include <functional>

/// Generated shapes, white, in one sub-mesh, and centred on the origin unless points say where they lie.
/// All but the quad are closed: vertices that meet have the very same position.
namespace ember::Shapes {

/// How edges are rounded. One step is a bevel that is shaded as if it were round.
struct Rounding {
    float radius = 0;
    int steps = 1;
};

Mesh Box(const Vec3& size, Rounding rounding = {});
/// Turns points of (radius, y) about y. The ends are joined to the axis, or to each other for a ring.
Mesh Lathe(Contour profile, int sides, bool ring = false);
Mesh Sphere(float radius, int sides);
/// The upper half of a sphere, with its flat side at y = 0.
Mesh Dome(float radius, int sides);
/// `radii` are those of the bottom and the top, and `length` is between the centres of the two round ends.
Mesh Capsule(Vec2 radii, float length, int sides);
Mesh Cylinder(Vec2 radii, float height, int sides, Rounding rounding = {});
/// A contour in x and y, given depth along z.
Mesh Extrusion(Contour contour, float depth, Rounding rounding = {});
/// The radius goes from the first of `radii` to the second along the path.
Mesh Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, bool closed = false);
/// About y. An arc of less than 360 degrees has its middle on +z.
Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides, float arc = 360);
/// Twenty uneven facets; each seed gives another.
Mesh Rock(float radius, int seed);
/// In x and z, facing up.
Mesh Quad(const Vec2& size);

/// Moves every vertex, and turns its normal to match.
void Deform(std::vector<Vertex>& vertices, const std::function<Vec3(const Vec3&)>& move);
/// A matrix that mirrors keeps the outside out.
void Apply(Mesh& mesh, const Mat4& matrix);
/// Gives each triangle its own vertices, with the normal of its plane.
void Facet(Mesh& mesh);
/// Lays the unit square of a texture on each of the six sides.
void ProjectUvs(Mesh& mesh);

}  // namespace ember::Shapes
