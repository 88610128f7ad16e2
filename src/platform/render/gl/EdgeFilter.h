#pragma once

#include "platform/render/gl/Context.h"

#include <optional>

namespace ember::gl {

/// Takes the steps out of edges by blurring along them, for a fraction of what multisampling costs in software.
class EdgeFilter {
public:
    explicit EdgeFilter(Context& context) : m_Context(context) {}

    /// Sends what is drawn next to a picture of its own.
    void Begin();
    /// Covers the real target with that picture, filtered. It does nothing unless begun.
    void End();

private:
    struct Target {
        GLuint framebuffer;
        Viewport viewport;
    };

    void Allocate();

    Context& m_Context;
    Framebuffer m_Framebuffer;
    TextureName m_Color;
    Renderbuffer m_Depth;
    VertexArray m_NoVertices;
    glm::ivec2 m_Size;
    std::optional<Target> m_RealTarget;
};

}  // namespace ember::gl
