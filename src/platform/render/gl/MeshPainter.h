#pragma once

#include "platform/render/Material.h"
#include "platform/render/gl/Context.h"

#include <span>

namespace ember::gl {

/// One sub-mesh at one place.
struct MeshDraw {
    const GpuMesh* mesh;
    std::size_t subMesh;
    const Material* material;
    Mat4 matrix;
    Color tint;
    float distance = 0;
    bool shadowed = false;
};

/// Draws meshes, repeats of one mesh as instances of a single call, whatever their colours.
class MeshPainter {
public:
    explicit MeshPainter(Context& context) : m_Context(context) {}

    /// In whichever order is cheapest, the nearest roughly first.
    void Paint(std::span<const MeshDraw> draws, Program program);

private:
    /// What the draws of one call have in common.
    struct Key {
        const GpuMesh* mesh;
        std::size_t subMesh;
        const Material* uniforms;  ///< Only for a material that instances cannot carry.
        bool shadowed;
        bool doubleSided;
        bool mirrored;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Key key;
        const MeshDraw* draw;
    };
    struct Batch {
        std::size_t first;
        std::size_t count;
    };
    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
        Color emissionAndGloss;
        Vec4 style;
    };

    static Instance InstanceOf(const MeshDraw& draw);
    void Submit(const Batch& batch, Program program);

    Context& m_Context;
    Buffer m_InstanceBuffer;
    std::vector<Entry> m_Entries;
    std::vector<Batch> m_Batches;
    std::vector<Instance> m_Instances;
};

}  // namespace ember::gl
