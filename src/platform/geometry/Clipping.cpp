#include "platform/geometry/Clipping.h"

#include "platform/geometry/CrossSection.h"

namespace ember {
namespace {

constexpr std::size_t kMaxPlanes = 48;
/// Faces whose normals differ by less than this many degrees are one.
constexpr float kSameDirection = 0.5f;

/// Convex.
using Polygon = std::vector<Vertex>;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {LerpUnclamped(a.position, b.position, t),
            Normalized(Lerp(a.normal, b.normal, t)),
            Lerp(a.uv, b.uv, t),
            Lerp(a.color, b.color, t),
            Lerp(a.glow, b.glow, t),
            Lerp(a.gloss, b.gloss, t)};
}

/// Parts convex polygons, with buffers that it keeps.
class Clipper {
public:
    /// Leaves in the polygon what is not above the plane, and answers the rest.
    const Polygon& CutOff(Polygon& polygon, const Plane& plane) {
        m_Above.clear();
        if (std::ranges::none_of(polygon, [&](const Vertex& corner) { return plane.Height(corner.position) > 0; }))
            return m_Above;
        m_Below.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& from = polygon[i];
            const Vertex& to = polygon[(i + 1) % polygon.size()];
            const float fromHeight = plane.Height(from.position);
            const float toHeight = plane.Height(to.position);
            (fromHeight > 0 ? m_Above : m_Below).push_back(from);
            if ((fromHeight > 0) == (toHeight > 0))
                continue;
            m_Above.push_back(toHeight > 0 ? Between(from, to, CrossingShare(fromHeight, toHeight))
                                           : Between(to, from, CrossingShare(toHeight, fromHeight)));
            m_Below.push_back(m_Above.back());
        }
        polygon.swap(m_Below);
        return m_Above;
    }

private:
    Polygon m_Above;
    Polygon m_Below;
};

/// Makes a mesh of whole triangles of another, which share their vertices as before, and of new polygons.
class Assembler {
public:
    Assembler(const Mesh& source, std::size_t subMeshCount)
        : m_Source(source), m_Kept(source.vertices.size(), kUnused) {
        m_Mesh.vertices.reserve(source.vertices.size() * 2);
        m_Mesh.subMeshes.resize(subMeshCount);
    }

    void Keep(std::size_t subMesh, std::span<const std::uint32_t> triangle) {
        for (const std::uint32_t index : triangle) {
            if (m_Kept[index] == kUnused) {
                m_Kept[index] = std::uint32_t(m_Mesh.vertices.size());
                m_Mesh.vertices.push_back(m_Source.vertices[index]);
            }
            m_Mesh.subMeshes[subMesh].push_back(m_Kept[index]);
        }
    }

    void Add(std::size_t subMesh, const Polygon& polygon) {
        const auto first = std::uint32_t(m_Mesh.vertices.size());
        m_Mesh.vertices.insert(m_Mesh.vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t i = 2; i < polygon.size(); ++i) {
            for (const std::uint32_t corner : {0u, i - 1, i})
                m_Mesh.subMeshes[subMesh].push_back(first + corner);
        }
    }

    Mesh Take() { return std::move(m_Mesh); }

private:
    static constexpr std::uint32_t kUnused = ~0u;

    const Mesh& m_Source;
    std::vector<std::uint32_t> m_Kept;
    Mesh m_Mesh;
};

template <class F>
void ForEachTriangle(const Mesh& mesh, F visit) {
    for (std::size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
        const std::span<const std::uint32_t> indices = mesh.subMeshes[subMesh];
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            visit(subMesh, indices.subspan(first, 3));
    }
}

void LoadTriangle(const Mesh& mesh, std::span<const std::uint32_t> triangle, Polygon& polygon) {
    polygon.assign({mesh.vertices[triangle[0]], mesh.vertices[triangle[1]], mesh.vertices[triangle[2]]});
}

/// A piece of a section as the cap of what lies above the plane, or below it.
void LoadCap(const CrossSection::Trapezoid& piece, const Plane& plane, bool ofAbove, const Color& color, Polygon& cap) {
    cap.clear();
    for (const Vec3& corner : piece)
        cap.push_back({.position = corner, .normal = ofAbove ? -plane.normal : plane.normal, .color = color});
    if (ofAbove)
        std::ranges::reverse(cap);
}

/// Bit n is set for a vertex above plane n.
std::vector<std::uint64_t> SidesOf(const Mesh& mesh, std::span<const Plane> planes) {
    if (planes.size() > 64)
        throw std::invalid_argument("a convex solid to subtract may have 64 faces at most");
    std::vector<std::uint64_t> sides;
    sides.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < planes.size(); ++i)
            bits |= std::uint64_t(planes[i].Height(vertex.position) > 0) << i;
        sides.push_back(bits);
    }
    return sides;
}

/// The corners of the face that a plane gives the convex solid, as far as it lies near the bounds.
std::vector<Vec3> FaceOf(const Plane& plane, std::span<const Plane> planes, const Bounds& within) {
    const auto [x, y] = AxesOf(plane);
    const Vec3 middle = within.center() - plane.normal * plane.Height(within.center());
    const float reach = Length(within.extents());
    Polygon face{
        {middle - (x + y) * reach}, {middle + (x - y) * reach}, {middle + (x + y) * reach}, {middle - (x - y) * reach}};
    Clipper clipper;
    for (const Plane& other : planes) {
        if (&other != &plane)
            clipper.CutOff(face, other);
    }
    std::vector<Vec3> corners;
    for (const Vertex& corner : face)
        corners.push_back(corner.position);
    return corners;
}

void AddHoleFaces(const Mesh& mesh, std::span<const Plane> planes, Assembler& result) {
    const CrossSection section(mesh);
    Clipper clipper;
    Polygon cap;
    for (const Plane& plane : planes) {
        const std::vector<Vec3> face = FaceOf(plane, planes, mesh.bounds());
        if (face.empty())
            continue;
        std::vector<Plane> borders;
        for (const Plane& other : planes) {
            constexpr float kOnBorder = 1e-3f;
            const auto touches = [&](const Vec3& corner) { return other.Height(corner) > -kOnBorder; };
            if (&other != &plane && std::ranges::any_of(face, touches))
                borders.push_back(other);
        }
        for (const CrossSection::Trapezoid& piece : section.At(plane, face)) {
            LoadCap(piece, plane, true, kWhite, cap);
            for (const Plane& border : borders)
                clipper.CutOff(cap, border);
            result.Add(mesh.subMeshes.size(), cap);
        }
    }
}

}  // namespace

MeshHalves SplitMesh(const Mesh& mesh, const Plane& plane, const Color& capColor) {
    Assembler above(mesh, mesh.subMeshes.size());
    Assembler below(mesh, mesh.subMeshes.size());
    Clipper clipper;
    Polygon polygon;
    ForEachTriangle(mesh, [&](std::size_t subMesh, std::span<const std::uint32_t> triangle) {
        const auto cornersAbove = std::ranges::count_if(
            triangle, [&](std::uint32_t i) { return plane.Height(mesh.vertices[i].position) > 0; });
        if (cornersAbove % 3 == 0) {
            (cornersAbove ? above : below).Keep(subMesh, triangle);
            return;
        }
        LoadTriangle(mesh, triangle, polygon);
        above.Add(subMesh, clipper.CutOff(polygon, plane));
        below.Add(subMesh, polygon);
    });
    for (const CrossSection::Trapezoid& piece : CrossSection(mesh).At(plane)) {
        for (const bool ofAbove : {true, false}) {
            LoadCap(piece, plane, ofAbove, capColor, polygon);
            (ofAbove ? above : below).Add(0, polygon);
        }
    }
    return {above.Take(), below.Take()};
}

std::vector<Plane> EnclosingPlanes(const Mesh& mesh, const Mat4& matrix) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices)
        points.emplace_back(matrix * Vec4(vertex.position, 1));
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (!std::isnormal(determinant) || !std::ranges::all_of(points, [](const Vec3& point) { return IsFinite(point); }))
        return {};

    std::vector<std::pair<float, Vec3>> faces;
    ForEachTriangle(mesh, [&](std::size_t, std::span<const std::uint32_t> triangle) {
        const Vec3 area = Cross(points[triangle[1]] - points[triangle[0]], points[triangle[2]] - points[triangle[0]]);
        if (const float size = Length(area); size > kTinyLength * kTinyLength)
            faces.emplace_back(size, area / std::copysign(size, determinant));
    });
    std::ranges::stable_sort(faces, std::greater(), [](const auto& face) { return face.first; });

    std::vector<Plane> planes;
    for (float degrees = kSameDirection; degrees == kSameDirection || planes.size() > kMaxPlanes; degrees += 4) {
        const float alike = std::cos(degrees * kDegToRad);
        planes.clear();
        for (const auto& face : faces) {
            const auto isAlike = [&](const Plane& plane) { return Dot(plane.normal, face.second) > alike; };
            if (planes.size() <= kMaxPlanes && std::ranges::none_of(planes, isAlike))
                planes.push_back({face.second, Dot(face.second, points[0])});
        }
    }
    for (Plane& plane : planes) {
        for (const Vec3& point : points)
            plane.offset = std::max(plane.offset, Dot(plane.normal, point));
    }
    return planes.size() < 4 ? std::vector<Plane>() : planes;
}

Mesh SubtractConvex(const Mesh& mesh, std::span<const Plane> planes) {
    Assembler result(mesh, mesh.subMeshes.size() + 1);
    const std::vector<std::uint64_t> sides = SidesOf(mesh, planes);
    Clipper clipper;
    Polygon rest;
    ForEachTriangle(mesh, [&](std::size_t subMesh, std::span<const std::uint32_t> triangle) {
        if (planes.empty() || sides[triangle[0]] & sides[triangle[1]] & sides[triangle[2]]) {
            result.Keep(subMesh, triangle);
            return;
        }
        LoadTriangle(mesh, triangle, rest);
        for (std::uint64_t bits = sides[triangle[0]] | sides[triangle[1]] | sides[triangle[2]]; bits; bits &= bits - 1)
            result.Add(subMesh, clipper.CutOff(rest, planes[std::countr_zero(bits)]));
    });
    AddHoleFaces(mesh, planes, result);
    return result.Take();
}

}  // namespace ember
