/*
 * Lets painters draw into an offscreen picture and then puts it, filtered, on the real target.
 * Begin() swaps the framebuffer and viewport in the shared Context, so painters follow without
 * knowing, and End() swaps them back.
 */
#include "platform/render/gl/EdgeFilter.h"

namespace ember::gl {

void EdgeFilter::Begin() {
    const glm::ivec2 size(m_Context.viewport.width, m_Context.viewport.height);
    m_RealTarget = {std::exchange(m_Context.framebuffer, m_Framebuffer),
                    std::exchange(m_Context.viewport, {0, 0, size.x, size.y})};
    // Must come before Allocate(), which attaches its storage to whichever framebuffer is bound.
    m_Context.BindTarget();
    if (std::exchange(m_Size, size) != size)
        Allocate();
    // Letters and sprites are smooth already. They lower the alpha, and the filter goes by what is left.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
}

void EdgeFilter::End() {
    if (!m_RealTarget)
        return;
    m_Context.framebuffer = m_RealTarget->framebuffer;
    m_Context.viewport = m_RealTarget->viewport;
    m_RealTarget.reset();
    m_Context.BindTarget();
    glClear(GL_COLOR_BUFFER_BIT);

    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    m_Context.shaders.Use(Program::Edges);
    glBindTexture(GL_TEXTURE_2D, m_Color);
    // No attributes are fed: the three vertices differ only by their index.
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Ends the separate alpha rule that Begin() set. Blending itself stays disabled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EdgeFilter::Allocate() {
    glBindTexture(GL_TEXTURE_2D, m_Color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is a single level, and GL's default filter would want mipmaps and find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
}

}  // namespace ember::gl
