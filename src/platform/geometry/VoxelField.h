#pragma once

#include "platform/geometry/DiggableTerrain.h"
#include "platform/render/Mesh.h"

namespace ember {

/// A solid, kept as its distance from each point of a grid: negative inside. The outermost points always lie
/// outside, so that its surface is closed whatever is done to it.
class VoxelField {
public:
    /// A stroke in the field's own space, where a sphere of the world is stretched by 1 / scale.
    struct Stroke {
        TerrainAction action;
        Vec3 center;
        Vec3 scale;
        float radius;
        float opacity;
        Color color;
        float tipHeight;  ///< Of a spike on the sphere; there is none up to the radius.
        bool opacityIsTarget;
    };

    VoxelField(const Bounds& bounds, float cellSize, const Color& color,
               const std::function<float(const Vec3&)>& distance);

    void Apply(const Stroke& stroke);
    /// Fills the mesh with the surface: a vertex in each cell that it passes, a quad across each edge.
    void Triangulate(Mesh& mesh) const;

private:
    using Cell = glm::ivec3;

    struct Sample {
        float distance;
        Color color;
        bool hole = false;  ///< The surface next to it is left out.
    };

    int IndexOf(const Cell& cell) const { return cell.x * m_Stride.x + cell.y * m_Stride.y + cell.z * m_Stride.z; }
    Vec3 PositionOf(const Cell& cell) const { return m_Origin + Vec3(cell) * m_CellSize; }
    float Truncated(float distance) const;
    Sample Stroked(const Stroke& stroke, int index, float depth) const;
    Vertex VertexIn(const Cell& cell) const;

    float m_CellSize;
    Vec3 m_Origin;
    Cell m_Count;
    Cell m_Stride;
    std::vector<Sample> m_Samples;
    std::vector<Sample> m_Untouched;
};

/// The lesser of two distances, rounded off where they are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

}  // namespace ember
