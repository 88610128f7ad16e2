/*
 * Keeps a solid as clamped signed distances on a grid, edits them with brush strokes and meshes
 * the surface where the sign changes. The constructor samples a distance function and keeps a
 * second copy for resetting. A stroke works out new samples near the brush from the old ones, then
 * writes them together. Meshing puts one vertex in a cell beside a crossed edge and joins the four
 * cells around that edge with a quad. Both rely on the outermost layer of points staying outside
 * the solid.
 */
#include "platform/geometry/VoxelField.h"

namespace ember {
namespace {

/// These three are in cells.
constexpr float kKeptDistance = 4;
constexpr float kLipWidth = 2;
// Where a stroke's colour has faded to half, outside the brush: it is full up to 1 cell out and
// gone at 2.
constexpr float kPaintedDepth = 1.5f;

template <class F>
void ForEachCell(const glm::ivec3& first, const glm::ivec3& last, F visit) {
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x)
                visit(glm::ivec3(x, y, z));
        }
    }
}

// Bits 0, 1 and 2 are x, y and z: 5 gives (1, 0, 1), and 1 << axis gives a unit step along that
// axis.
glm::ivec3 CornerOffset(int corner) {
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

/// How far a point lies inside the brush, given its offset from the centre in units of the world.
float DepthIn(const VoxelField::Stroke& stroke, const Vec3& offset) {
    const float inSphere = stroke.radius - Length(offset);
    if (stroke.tipHeight <= stroke.radius)
        return inSphere;
    // The spike is the cone that touches the sphere. Distances are measured in a plane through its axis.
    const Vec2 point{Length(Vec2(offset.x, offset.z)), offset.y};
    const Vec2 tip{0, stroke.tipHeight};
    // With radius 3 and tip height 5 the sine is 0.6 and the side's normal (0.8, 0.6), so the tip
    // has depth 3 - 5 * 0.6 = 0.
    const float sine = stroke.radius / stroke.tipHeight;
    const Vec2 outward{std::sqrt(1 - sine * sine), sine};
    const Vec2 upTheSide{-outward.y, outward.x};
    // Below the circle where the cone touches the sphere, the sphere's own surface counts.
    if (Dot(point, upTheSide) < 0)
        return inSphere;
    return Dot(point - tip, upTheSide) > 0 ? -Distance(point, tip) : stroke.radius - Dot(point, outward);
}

}  // namespace

// The grid starts one cell before the bounds: 10 cells across need 13 points, of which 1 to 11
// span the bounds. The strides are computed from the count, which must stay declared before them.
VoxelField::VoxelField(const Bounds& bounds, float cellSize, const Color& color,
                       const std::function<float(const Vec3&)>& distance)
    : m_CellSize(cellSize), m_Origin(bounds.min - cellSize), m_Count(Cell(glm::ceil(bounds.size() / cellSize)) + 3),
      m_Stride(1, m_Count.x, m_Count.x * m_Count.y) {
    m_Samples.resize(std::size_t(m_Stride.z) * m_Count.z, {m_CellSize, color});
    // The outer layer is skipped and keeps its positive distance, which closes the surface even
    // where the function is negative at the bounds.
    ForEachCell(Cell(1), m_Count - 2,
                [&](const Cell& cell) { m_Samples[IndexOf(cell)].distance = Truncated(distance(PositionOf(cell))); });
    m_Untouched = m_Samples;
}

float VoxelField::Truncated(float distance) const {
    return std::clamp(distance, -kKeptDistance * m_CellSize, kKeptDistance * m_CellSize);
}

void VoxelField::Apply(const Stroke& stroke) {
    // Dividing by the smallest scale overstates distances where the scale is uneven, so no point
    // outside the box of `reach` could pass the depth test below.
    const float unit = std::min({stroke.scale.x, stroke.scale.y, stroke.scale.z});
    const Vec3 extents{stroke.radius, std::max(stroke.radius, stroke.tipHeight), stroke.radius};
    const Vec3 reach = extents / stroke.scale + kKeptDistance * m_CellSize;
    if (!IsFinite(stroke.center) || !IsFinite(reach) || stroke.radius <= 0)
        return;
    // Rounds to the nearest point. The clamp comes before the conversion, as a far-off position
    // may not fit an int, and its range gives each visited point six neighbours.
    const auto cellAt = [this](const Vec3& point) {
        return Cell(glm::clamp((point - m_Origin) / m_CellSize + 0.5f, Vec3(1), Vec3(m_Count - 2)));
    };

    // Smoothing reads the neighbours, so nothing is written until all has been read.
    std::vector<std::pair<int, Sample>> changes;
    ForEachCell(cellAt(stroke.center - reach), cellAt(stroke.center + reach), [&](const Cell& cell) {
        const float depth = DepthIn(stroke, (PositionOf(cell) - stroke.center) * stroke.scale) / unit;
        if (depth > -kKeptDistance * m_CellSize)
            changes.emplace_back(IndexOf(cell), Stroked(stroke, IndexOf(cell), depth));
    });
    for (const auto& [index, sample] : changes)
        m_Samples[index] = sample;
}

/// The depth is how far the sample lies inside the brush.
VoxelField::Sample VoxelField::Stroked(const Stroke& stroke, int index, float depth) const {
    Sample sample = m_Samples[index];
    // Digging and adding are at full strength from an opacity of 0.5. The faded actions instead
    // grow from nothing at the brush's surface to their full effect four cells in.
    const float strength = Clamp01(2 * stroke.opacity);
    const float cover = Clamp01(depth / (kKeptDistance * m_CellSize));
    const float faded = Clamp01(stroke.opacity) * cover;
    const auto carve = [&](float distance) {
        sample.distance = Lerp(sample.distance, Truncated(distance), strength);
        sample.color = Lerp(sample.color, stroke.color, strength * Clamp01(kPaintedDepth + 0.5f + depth / m_CellSize));
    };
    const auto bulge = [&] {
        float around = 0;
        for (int axis = 0; axis < 3; ++axis)
            around += m_Samples[index - m_Stride[axis]].distance + m_Samples[index + m_Stride[axis]].distance;
        return sample.distance - around / 6;
    };

    switch (stroke.action) {
    // Takes the greater of distance and depth. At full strength, in cells, a point at -3 with
    // depth 2 ends at 2, outside; the values differ by more than the lip of 2, so nothing is
    // rounded.
    case TerrainAction::Dig: carve(-SmoothMin(-sample.distance, -depth, kLipWidth * m_CellSize)); break;
    case TerrainAction::Add: carve(SmoothMin(sample.distance, -depth, kLipWidth * m_CellSize)); break;
    case TerrainAction::Paint:
        // With a target, repeated strokes settle at a fixed mix with the original colour; without
        // one they keep nearing the stroke's colour.
        sample.color =
            stroke.opacityIsTarget
                ? Lerp(sample.color, Lerp(m_Untouched[index].color, stroke.color, Clamp01(stroke.opacity)), cover)
                : Lerp(sample.color, stroke.color, faded);
        break;
    case TerrainAction::PaintHoles: sample.hole = sample.hole || (depth > 0 && strength > 0); break;
    case TerrainAction::Reset:
        if (depth > 0)
            sample = m_Untouched[index];
        break;
    // A distance of 1 with a neighbour mean of 0.4, faded by 0.5, becomes 0.7, or 1.3 when
    // sharpened. Only sharpening can leave the clamped range.
    case TerrainAction::Smooth: sample.distance -= bulge() * faded; break;
    case TerrainAction::Sharpen: sample.distance = Truncated(sample.distance + bulge() * faded); break;
    }
    return sample;
}

/// The mean of the places where the surface passes the cell's edges.
Vertex VoxelField::VertexIn(const Cell& cell) const {
    const Sample* corners[8];
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = &m_Samples[IndexOf(cell + CornerOffset(corner))];

    Vec3 offset;
    Color color = kClear;
    float crossings = 0;
    for (int from = 0; from < 8; ++from) {
        for (int axis = 0; axis < 3; ++axis) {
            // If `from` already has this bit, both ends are the same corner and are skipped below,
            // so each of the twelve edges counts once.
            const int to = from | 1 << axis;
            const Sample& a = *corners[from];
            const Sample& b = *corners[to];
            if ((a.distance < 0) == (b.distance < 0))
                continue;
            // The signs differ, so the divisor is not zero: -1 and 3 give 0.25.
            const float share = a.distance / (a.distance - b.distance);
            offset += Lerp(Vec3(CornerOffset(from)), Vec3(CornerOffset(to)), share);
            color = color + Lerp(a.color, b.color, share);
            ++crossings;
        }
    }
    return {.position = PositionOf(cell) + offset * (m_CellSize / crossings),
            .normal = {},
            .color = color * (1 / crossings)};
}

void VoxelField::Triangulate(Mesh& mesh) const {
    constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> vertexOfCell(m_Samples.size(), kNone);
    std::vector<Vertex>& vertices = mesh.vertices;
    vertices.clear();
    mesh.subMeshes.resize(1);
    Mesh::Indices& indices = mesh.subMeshes[0];
    indices.clear();

    const auto vertexOf = [&](const Cell& cell) {
        std::uint32_t& index = vertexOfCell[IndexOf(cell)];
        if (index == kNone) {
            index = std::uint32_t(vertices.size());
            vertices.push_back(VertexIn(cell));
        }
        return index;
    };
    // Stops one short of the last point so that `next` exists. The cells at -u and -v exist too,
    // since an edge where they would not lies in the outer layer and is not crossed.
    ForEachCell(Cell(0), m_Count - 2, [&](const Cell& cell) {
        const int index = IndexOf(cell);
        const Sample& here = m_Samples[index];
        for (int axis = 0; axis < 3; ++axis) {
            const Sample& next = m_Samples[index + m_Stride[axis]];
            if ((here.distance < 0) == (next.distance < 0) || here.hole || next.hole)
                continue;
            Cell u = CornerOffset(1 << (axis + 1) % 3);
            Cell v = CornerOffset(1 << (axis + 2) % 3);
            // Reverses the winding, so that the normal points out of the solid whichever end is
            // inside.
            if (next.distance < 0)
                std::swap(u, v);
            const std::uint32_t quad[]{vertexOf(cell - u - v), vertexOf(cell - v), vertexOf(cell), vertexOf(cell - u)};
            const Vec3 normal = Cross(vertices[quad[2]].position - vertices[quad[0]].position,
                                      vertices[quad[3]].position - vertices[quad[1]].position);
            for (const std::uint32_t corner : quad)
                vertices[corner].normal += normal;
            indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    });
    // The summed cross products grow with the square of the cell size; dividing by it makes their
    // length independent of the grid's scale.
    for (Vertex& vertex : vertices)
        vertex.normal = Normalized(vertex.normal / (m_CellSize * m_CellSize));
    mesh.MarkChanged();
}

}  // namespace ember
