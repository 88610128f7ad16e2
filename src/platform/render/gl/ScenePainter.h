#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/gl/EdgeFilter.h"
#include "platform/render/gl/QuadPainter.h"
#include "platform/render/gl/Rehearsal.h"
#include "platform/render/gl/ShadowMap.h"

#include <variant>

namespace ember::gl {

/// Paints the current world: for each camera its shadows, what is solid, the sky and what is see-through; then the
/// overlay.
class ScenePainter {
public:
    explicit ScenePainter(Context& context)
        : m_Context(context), m_Meshes(context), m_Quads(context), m_Shadows(context), m_Edges(context) {}

    void Paint();
    void StartRehearsal() { m_Rehearsal.emplace(); }

private:
    struct Halo {
        const Renderer* renderer;
    };
    /// Something see-through, which must be painted in its turn.
    struct Layer {  // NOLINT(bugprone-exception-escape): none of the alternatives throws.
        DrawSpace space;
        int order;
        float distance;
        std::variant<MeshDraw, Halo, Drawable*> content;
    };
    struct View;

    void PaintCamera(const Camera& camera);
    void GatherRenderers(const View& view);
    void GatherDrawables(const View& view);
    void GatherRehearsal();
    void Queue(const MeshDraw& draw, int order, float farthest);
    void PaintSky();
    void PaintLayers(const Camera* camera, const PassUniforms& pass);
    void PaintHalo(const Renderer& renderer, const Camera& camera);

    Context& m_Context;
    MeshPainter m_Meshes;
    QuadPainter m_Quads;
    ShadowMap m_Shadows;
    EdgeFilter m_Edges;
    std::optional<Rehearsal> m_Rehearsal;
    VertexArray m_NoVertices;
    std::vector<std::pair<Drawable*, DrawOrder>> m_Drawables;
    std::vector<MeshDraw> m_Casters;
    std::vector<MeshDraw> m_Solid;
    std::vector<Layer> m_Layers;
};

}  // namespace ember::gl
