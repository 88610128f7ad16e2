#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/Shaders.h"

namespace ember::gl {

/// What all painters share while a picture is drawn.
struct Context {
    Shaders shaders;
    GpuCache cache;
    Graphics::Stats stats;
    Viewport viewport;
    GLuint framebuffer = 0;
    bool smooth = false;
    bool filtered = false;  ///< Whether edges go through the EdgeFilter.

    void BindTarget() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }
};

}  // namespace ember::gl
