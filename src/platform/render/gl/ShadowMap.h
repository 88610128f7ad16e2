#pragma once

#include "platform/render/gl/MeshPainter.h"

#include <optional>

namespace ember {
class Camera;
struct Atmosphere;
}  // namespace ember

namespace ember::gl {

/// The key light's view of what lies near a camera.
class ShadowMap {
public:
    explicit ShadowMap(Context& context) : m_Context(context) {}

    /// Aims the map, and answers the light's projection. It moves in whole texels, so that edges do not crawl.
    const Mat4& Fit(const Camera& camera, const Atmosphere& atmosphere);
    /// Draws the casters, and tells the pass how to look the shadows up.
    void Paint(MeshPainter& painter, std::span<const MeshDraw> casters, PassUniforms& pass);

private:
    int side() const { return m_Context.smooth ? 2048 : 1024; }
    void Allocate();

    Context& m_Context;
    TextureName m_Depth;
    Framebuffer m_Framebuffer;
    int m_AllocatedSide = 0;
    Mat4 m_ToClip{1};
    float m_Texel = 0;  ///< In the world.
    float m_Distance = 0;
};

}  // namespace ember::gl
