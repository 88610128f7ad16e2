/*
 * Generates the basic solids and provides the operations that reshape a mesh. Most solids are a
 * stack of rings with equally many vertices, which Loft joins with triangles; round ones get their
 * rings by turning a profile around y, boxes and extrusions by stacking outlines along z, tubes by
 * following a path. Hard edges come from placing two rings or corners at the same point with
 * different normals. The triangles between them have no area and are dropped by exact comparison,
 * after which Compact removes unused vertices. Points that should coincide must therefore be equal
 * to the last bit.
 */
#include "platform/geometry/Shapes.h"

#include <random>

namespace ember::Shapes {
namespace {

/// A corner of a profile or a contour that turns by more than this is shaded as an edge.
constexpr float kCreaseCosine = 0.62f;

using Ring = std::vector<Vertex>;

Vec2 Direction(float turns) {
    // The cosine of a quarter turn is not exactly 0 in floating point. Snapping puts poles exactly
    // on the axis and lets later code compare normals with 0.
    const auto snap = [](float v) { return std::abs(v) < 1e-6f ? 0.f : v; };
    return {snap(std::cos(2 * kPi * turns)), snap(std::sin(2 * kPi * turns))};
}

Mesh EmptyShape() {
    Mesh mesh;
    mesh.subMeshes.emplace_back();
    return mesh;
}

void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const Vec3 &p = mesh.vertices[a].position, &q = mesh.vertices[b].position, &r = mesh.vertices[c].position;
    if (p != q && q != r && r != p)
        mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
}

/// Joins rings of equal size. The outside is where Cross(along a ring, to the next ring) points.
Mesh Loft(const std::vector<Ring>& rings) {
    // The last vertex of a ring joins the first, but the last ring does not join the first one. A
    // closed shape has to repeat its first ring at the end. Two rings of 4 give 8 triangles.
    Mesh mesh = EmptyShape();
    const std::size_t size = rings[0].size();
    for (const Ring& ring : rings)
        mesh.vertices.insert(mesh.vertices.end(), ring.begin(), ring.end());
    for (std::size_t row = 0; row + size < mesh.vertices.size(); row += size) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t a = row + i, b = row + (i + 1) % size;
            AddTriangle(mesh, a, b, b + size);
            AddTriangle(mesh, a, b + size, a + size);
        }
    }
    return mesh;
}

/// Closes both ends of a loft whose first and last ring have this contour.
void CapEnds(Mesh& mesh, std::size_t ringSize, const std::vector<std::array<std::size_t, 3>>& triangles) {
    // Finds the last ring by counting back from the end, so this must run before Compact.
    const std::size_t last = mesh.vertices.size() - ringSize;
    for (const auto& [a, b, c] : triangles) {
        // The first ring faces the other way, so its triangles are wound in reverse.
        AddTriangle(mesh, a, c, b);
        AddTriangle(mesh, last + a, last + b, last + c);
    }
}

/// Drops the vertices that no triangle uses.
Mesh Compact(Mesh mesh) {
    std::vector<int> moved(mesh.vertices.size(), -1);
    std::vector<Vertex> used;
    for (std::uint32_t& index : mesh.subMeshes[0]) {
        if (moved[index] < 0) {
            moved[index] = int(used.size());
            used.push_back(mesh.vertices[index]);
        }
        index = std::uint32_t(moved[index]);
    }
    mesh.vertices = std::move(used);
    return mesh;
}

struct Corner {
    Vec2 point;
    Vec2 normal;
    Vec2 mitre;  ///< Moves both of its edges outward by 1.
};

/// The corners of a contour of positive area. A crease comes twice, with the normal of each edge.
std::vector<Corner> ShadeCorners(const Contour& contour) {
    constexpr float kSharpestMitre = 0.25f;
    const auto outward = [](const Vec2& edge) { return Vec2(edge.y, -edge.x); };
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2& point = contour[i];
        const Vec2 before = outward(point - contour[(i + contour.size() - 1) % contour.size()]);
        const Vec2 after = outward(contour[(i + 1) % contour.size()] - point);
        const float cosine = Dot(Normalized(before), Normalized(after));
        // Where edges with normals (1, 0) and (0, 1) meet, this gives (1, 1), which moves both
        // outward by 1. The lower bound on the divisor keeps very sharp corners from shooting far
        // out.
        const Vec2 mitre = (Normalized(before) + Normalized(after)) / std::max(1 + cosine, kSharpestMitre);
        if (cosine > kCreaseCosine) {
            // Weighted by length, so that a long face beside a short bevel looks flat.
            corners.push_back({point, Normalized(before + after), mitre});
        } else {
            corners.push_back({point, Normalized(before), mitre});
            corners.push_back({point, Normalized(after), mitre});
        }
    }
    return corners;
}

// Removes repeated neighbours and a last point equal to the first, then makes the area positive.
Contour Tidy(Contour contour) {
    contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
    if (contour.size() > 1 && contour.front() == contour.back())
        contour.pop_back();
    if (SignedArea(contour) < 0)
        std::ranges::reverse(contour);
    return contour;
}

/// Turns a profile that runs upward, from the axis and back to it or round to its start.
Mesh Revolve(const std::vector<Corner>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Corner& corner : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns flat sides, not corners, toward x and z when there are four.
            const Vec2 d = Direction((float(i) + 0.5f) / float(sides));
            const auto turned = [&](const Vec2& v) { return Vec3(v.x * d.y, v.y, v.x * d.x); };
            ring.push_back({turned(corner.point), turned(corner.normal)});
        }
    }
    return Compact(Loft(rings));
}

void AddArc(std::vector<Corner>& profile, const Vec2& centre, float radius, Vec2 turns, int steps) {
    // Includes both ends, so it adds one corner more than there are steps.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Direction(Lerp(turns.x, turns.y, float(i) / float(steps)));
        profile.push_back({centre + normal * radius, normal});
    }
}

/// The rows of a slab with rounded edges, from below: each point is (how far in from the side, height).
std::vector<Corner> SlabProfile(float thickness, Rounding rounding) {
    // For a thickness of 2, a radius of 0.5 and one step, the rows are (-0.5, -1), (0, -0.5), (0,
    // 0.5) and (-0.5, 1). With radius 0 they become two pairs at the same points, one normal along
    // the slab and one sideways, which makes a sharp edge.
    const float flat = thickness / 2 - rounding.radius;
    std::vector<Corner> profile;
    AddArc(profile, {-rounding.radius, -flat}, rounding.radius, {-0.25f, 0}, rounding.steps);
    AddArc(profile, {-rounding.radius, flat}, rounding.radius, {0, 0.25f}, rounding.steps);
    return profile;
}

// Callers pass just under half of a side, so a flat strip remains between the two arcs. Without a
// radius one step is enough, since more rows would coincide.
Rounding Limited(Rounding rounding, float largest) {
    return {std::min(rounding.radius, largest), rounding.radius > 0 ? rounding.steps : 1};
}

int QuarterSteps(int sides) {
    // A quarter of a circle with as many sides as the ring: 12 sides give 3 steps.
    return std::max((sides + 2) / 4, 1);
}

}  // namespace

Mesh Box(const Vec3& size, Rounding rounding) {
    // A box without rounding ends up with 24 vertices, four for each face, and 12 triangles.
    rounding = Limited(rounding, std::min({size.x, size.y, size.z}) * 0.499f);
    const Vec2 inner = Vec2(size.x, size.y) / 2.f - rounding.radius;
    const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Ring> rings;
    for (const Corner& row : SlabProfile(size.z, rounding)) {
        Ring& ring = rings.emplace_back();
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int i = 0; i <= rounding.steps; ++i) {
                // The row's normal shrinks the corner arcs, so at both ends they collapse onto the
                // inner rectangle. That is why two triangles can cap each end.
                const Vec2 out = Direction((float(quarter) + float(i) / float(rounding.steps)) / 4) * row.normal.x;
                ring.push_back({{inner * signs[quarter] + out * rounding.radius, row.point.y}, {out, row.normal.y}});
            }
        }
    }
    Mesh mesh = Loft(rings);
    const std::size_t quarter = rings[0].size() / 4;
    CapEnds(mesh, 4 * quarter, {{0, quarter, 2 * quarter}, {0, 2 * quarter, 3 * quarter}});
    return Compact(std::move(mesh));
}

Mesh Lathe(Contour profile, int sides, bool ring) {
    for (Vec2& point : profile)
        point.x = std::max(point.x, 0.f);
    // An open profile is closed by flat discs that reach to the axis. If it already starts or ends
    // there, Tidy drops the repeated point.
    if (!ring) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.push_back({0, profile.back().y});
    }
    std::vector<Corner> corners = ShadeCorners(Tidy(std::move(profile)));
    // Closes the loop. At a crease, the first corner has the normal of the edge that arrives
    // there, which is the one the last stretch needs. A stretch along the axis yields no
    // triangles.
    corners.push_back(corners.front());
    for (Corner& corner : corners) {
        // A nearly flat tip gets one normal for all sides, so it shades as a smooth surface. A
        // sharper tip keeps the normals of its sides.
        const bool bluntPole = corner.point.x == 0 && std::abs(corner.normal.y) > 0.85f;
        if (bluntPole)
            corner.normal = {0, corner.normal.y > 0 ? 1 : -1};
    }
    return Revolve(corners, sides);
}

Mesh Sphere(float radius, int sides) {
    return Capsule(Vec2(radius), 0, sides);
}

Mesh Dome(float radius, int sides) {
    // The base lies at height 0, facing down. Its rim comes again as the start of the arc, with a
    // sideways normal, which keeps the edge hard.
    std::vector<Corner> profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {}, radius, {0, 0.25f}, QuarterSteps(sides));
    return Revolve(profile, sides);
}

// The length is measured between the centres of the caps, so the whole is longer by both radii.
// The first radius is the lower one.
Mesh Capsule(Vec2 radii, float length, int sides) {
    std::vector<Corner> profile;
    AddArc(profile, {0, -length / 2}, radii.x, {-0.25f, 0}, QuarterSteps(sides));
    AddArc(profile, {0, length / 2}, radii.y, {0, 0.25f}, QuarterSteps(sides));
    return Revolve(profile, sides);
}

Mesh Cylinder(Vec2 radii, float height, int sides, Rounding rounding) {
    rounding = Limited(rounding, height * 0.499f);
    // The normal leans with the slope: a cone of radius 1 and height 1 gets (0.71, 0.71).
    const Vec2 side = Normalized(Vec2(height, radii.x - radii.y));
    std::vector<Corner> profile{{{0, -height / 2}, {0, -1}}};
    for (const Corner& row : SlabProfile(height, rounding)) {
        const float radius = Lerp(radii.x, radii.y, row.point.y / height + 0.5f);
        // Rounding moves the rim inward, and near the tip of a cone that could pass the axis,
        // hence the bound of 0. The comparison with 0 is exact because Direction snaps.
        profile.push_back({{std::max(radius + row.point.x, 0.f), row.point.y}, row.normal.y == 0 ? side : row.normal});
    }
    // The middle of each end takes over the height of its rim, so that the end is flat.
    profile.front().point.y = profile[1].point.y;
    profile.push_back({{0, profile.back().point.y}, {0, 1}});
    return Revolve(profile, sides);
}

Mesh Extrusion(Contour contour, float depth, Rounding rounding) {
    rounding = Limited(rounding, depth * 0.499f);
    const std::vector<Corner> corners = ShadeCorners(Tidy(std::move(contour)));
    std::vector<Ring> rings;
    for (const Corner& row : SlabProfile(depth, rounding)) {
        Ring& ring = rings.emplace_back();
        for (const Corner& corner : corners) {
            // Shifting along the mitre moves the edges in parallel, so the rounded rim is equally
            // wide along sides that meet at different angles, up to the limit on sharp corners.
            ring.push_back({{corner.point + corner.mitre * row.point.x, row.point.y},
                            {corner.normal * row.normal.x, row.normal.y}});
        }
    }

    Contour cap;
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A crease has two corners at one point, but the cap needs each point once. For a square,
        // the columns are 0, 2, 4 and 6, so the triangle (0, 1, 2) of the cap becomes (0, 2, 4) in
        // the ring.
        if (i == 0 || corners[i].point != corners[i - 1].point) {
            cap.emplace_back(rings[0][i].position);
            columns.push_back(i);
        }
    }
    auto triangles = FillContour(cap);
    for (auto& triangle : triangles)
        triangle = {columns[triangle[0]], columns[triangle[1]], columns[triangle[2]]};

    Mesh mesh = Loft(rings);
    CapEnds(mesh, corners.size(), triangles);
    return Compact(std::move(mesh));
}

Mesh Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, bool closed) {
    const int count = int(path.size());
    // A closed path wraps around. An open one repeats its end points, which leaves one neighbour
    // to set the direction there.
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Ring> rings;
    const auto addRing = [&](const Vec3& centre, const Quat& frame, float radius, float endNormal) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const Vec3 out = frame * Vec3(Direction(float(i) / float(sides)), 0);
            ring.push_back({centre + out * radius, endNormal == 0 ? out : frame * kForward * endNormal});
        }
    };

    Quat frame = LookRotation(at(1) - at(0));
    for (int i = 0; i < count; ++i) {
        const Vec3 along = Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1));
        // Each frame is the previous one, turned just enough to face along the path, so the rings
        // do not twist against each other.
        frame = FromToRotation(frame * kForward, along) * frame;
        const float radius = Lerp(radii.x, radii.y, float(i) / float(count - 1));
        // An open end gets a second ring at the same place, whose normals point out of the tube,
        // for its cap.
        if (i == 0 && !closed)
            addRing(path[i], frame, radius, -1);
        addRing(path[i], frame, radius, 0);
        if (i == count - 1 && !closed)
            addRing(path[i], frame, radius, 1);
    }
    if (closed)
        rings.push_back(rings.front());

    Mesh mesh = Loft(rings);
    // The caps are fans around the first vertex of the ring: 6 sides take 4 triangles. No vertices
    // are added, so CapEnds finds the last ring each time.
    for (std::size_t i = 1; !closed && i + 1 < std::size_t(sides); ++i)
        CapEnds(mesh, std::size_t(sides), {{0, i, i + 1}});
    return Compact(std::move(mesh));
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides, float arc) {
    const bool closed = arc >= 360;
    const float turns = std::min(arc / 360, 1.f);
    // An arc of 90 with 16 sides has 4 steps and 5 points. A full circle leaves out the last
    // point, which would repeat the first.
    const int steps = std::max(int(std::ceil(float(sides) * turns)), 2);
    std::vector<Vec3> path;
    for (int i = 0; i < (closed ? steps : steps + 1); ++i) {
        // Centres an open arc on the z axis.
        const Vec2 d = Direction((float(i) / float(steps) - 0.5f) * turns) * radius;
        path.emplace_back(d.y, 0, d.x);
    }
    return Tube(path, Vec2(tubeRadius), tubeSides, closed);
}

Mesh Rock(float radius, int seed) {
    constexpr float kRoughness = 0.22f;
    std::mt19937 random{std::uint32_t(seed)};
    // Uses the generator's raw numbers, whose sequence the standard fixes, so that a seed gives
    // the same rock everywhere. The result lies between -0.22 and 0.22.
    const auto jitter = [&] { return (float(random() % 2001) / 1000 - 1) * kRoughness; };
    const auto rough = [&](const Vec3& point) { return Vertex{(point + Vec3{jitter(), jitter(), jitter()}) * radius}; };

    // An icosahedron: two rings of five, half a step apart, between two poles.
    std::vector<Ring> rings{Ring(5, rough(-kForward * 0.9f)), {}, {}, Ring(5, rough(kForward * 0.9f))};
    for (int i = 0; i < 5; ++i) {
        rings[1].push_back(rough({Direction((float(i) + 0.5f) / 5) * 0.89f, -0.45f}));
        rings[2].push_back(rough({Direction(float(i) / 5) * 0.89f, 0.45f}));
    }
    Mesh mesh = Loft(rings);
    // Also leaves out unused vertices, so Compact is not needed: 20 triangles become 60 vertices.
    Facet(mesh);
    return mesh;
}

Mesh Quad(const Vec2& size) {
    Mesh mesh;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh.vertices.push_back({Vec3(corner.x * size.x, 0, corner.y * size.y) / 2.f, kUp});
    mesh.subMeshes = {{0, 1, 2, 0, 2, 3}};
    return mesh;
}

// Finds how `move` stretches space around each vertex by probing a short way along the three axes,
// and turns the normal to match. It calls `move` four times for each vertex, so that must depend
// on nothing but the point.
void Deform(std::vector<Vertex>& vertices, const std::function<Vec3(const Vec3&)>& move) {
    constexpr float kProbe = 2e-3f;
    for (Vertex& vertex : vertices) {
        const Vec3 moved = move(vertex.position);
        const auto along = [&](const Vec3& axis) { return (move(vertex.position + axis * kProbe) - moved) / kProbe; };
        const Vec3 x = along(kRight), y = along(kUp), z = along(kForward);
        const Vec3 normal =
            Normalized(Cross(y, z) * vertex.normal.x + Cross(z, x) * vertex.normal.y + Cross(x, y) * vertex.normal.z);
        vertex.position = moved;
        // Where the move flattens the surroundings to a line or a point, the old normal stays.
        if (normal != Vec3())
            vertex.normal = normal;
    }
}

void Apply(Mesh& mesh, const Mat4& matrix) {
    // Normals need the inverse transpose to stay upright on a stretched surface: with x doubled,
    // the direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normals * vertex.normal);
    }
    // A mirroring matrix turns triangles inside out. Swapping two corners turns them back.
    if (glm::determinant(matrix) < 0) {
        for (Mesh::Indices& indices : mesh.subMeshes) {
            for (std::size_t i = 0; i < indices.size(); i += 3)
                std::swap(indices[i], indices[i + 1]);
        }
    }
    mesh.MarkChanged();
}

void Facet(Mesh& mesh) {
    std::vector<Vertex> vertices;
    for (Mesh::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[indices[i + k]].position; };
            // Taken before the loop below, which redirects the indices that `corner` reads.
            const Vec3 normal = Cross(Normalized(corner(1) - corner(0)), Normalized(corner(2) - corner(0)));
            for (std::size_t k = i; k < i + 3; ++k) {
                vertices.push_back(mesh.vertices[indices[k]]);
                vertices.back().normal = Normalized(normal);
                indices[k] = std::uint32_t(vertices.size() - 1);
            }
        }
    }
    mesh.vertices = std::move(vertices);
    mesh.MarkChanged();
}

void ProjectUvs(Mesh& mesh) {
    const Bounds bounds = mesh.bounds();
    for (Vertex& vertex : mesh.vertices) {
        // The lower bound avoids dividing by 0 for a shape that is flat along an axis.
        const Vec3 p = (vertex.position - bounds.min) / glm::max(bounds.max - bounds.min, kTinyLength);
        const Vec3 n = glm::abs(vertex.normal);
        // Projects along the axis that the normal is closest to, with y winning ties. Opposite
        // sides count in opposite directions: at three quarters of the width, a face toward -z
        // gets 0.75 and one toward +z gets 0.25.
        if (n.y >= n.x && n.y >= n.z)
            vertex.uv = {p.x, p.z};
        else if (n.x > n.z)
            vertex.uv = {vertex.normal.x > 0 ? p.z : 1 - p.z, p.y};
        else
            vertex.uv = {vertex.normal.z < 0 ? p.x : 1 - p.x, p.y};
    }
    mesh.MarkChanged();
}

}  // namespace ember::Shapes
