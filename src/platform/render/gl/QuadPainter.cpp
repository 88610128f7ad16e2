/*
 * Draws the quads collected in m_Quads. Flush() turns them into one buffer of corners, makes a
 * draw call for each run of equal style, in list order, and empties the list. The runs must cover
 * the quads in sequence, because each starts where the counts before it end.
 */
#include "platform/render/gl/QuadPainter.h"

namespace ember::gl {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

Color Premultiplied(const Color& color, float additive) {
    const float alpha = Clamp01(color.a);
    // Under a blend of GL_ONE and GL_ONE_MINUS_SRC_ALPHA, additive 1 leaves no alpha, so the
    // colour is added to an undimmed background. Alpha 0.5 with additive 0.5 gives 0.25.
    return (color * alpha).WithAlpha(alpha * (1 - additive));
}

}  // namespace

QuadPainter::QuadPainter(Context& context) : m_Context(context) {
    // The layout remembers the buffer by name, so later uploads to it need no new attribute setup.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_CornerBuffer);
    SetAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 4, sizeof(Corner), offsetof(Corner, uvAndField));
    SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
}

void QuadPainter::Flush() {
    if (m_Quads.quads().empty())
        return;
    Upload();
    glDisable(GL_CULL_FACE);
    std::size_t first = 0;
    for (const QuadList::Run& run : m_Quads.runs()) {
        Apply(run.style);
        // A quad takes 24 bytes of indices, so a run after three quads starts at byte 72.
        glDrawElements(GL_TRIANGLES, GLsizei(run.count * kQuadIndices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(kQuadIndices)));
        first += run.count;
        ++m_Context.stats.drawCalls;
    }
    // A clip left on would also cut later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
    m_Context.stats.triangles += int(first * 2);
    m_Quads.Clear();
}

void QuadPainter::Upload() {
    m_Corners.clear();
    for (const Quad& quad : m_Quads.quads()) {
        for (std::size_t i = 0; i < quad.corners.size(); ++i) {
            m_Corners.push_back({quad.corners[i], Vec4(quad.uvs[i], quad.edge, quad.slope),
                                 Premultiplied(quad.colors[i], quad.additive)});
        }
    }
    glBindVertexArray(m_Layout);
    gl::Upload(GL_ARRAY_BUFFER, m_CornerBuffer, m_Corners, GL_STREAM_DRAW);

    // The index pattern does not depend on the quads, so it is extended only when too short, and
    // then to twice the need: 100 quads index 200. Quad 2 gets 8, 9, 10, 8, 10, 11.
    const std::size_t indexed = m_Indices.size() / kQuadIndices.size();
    if (indexed >= m_Quads.quads().size())
        return;
    for (std::size_t quad = indexed; quad < 2 * m_Quads.quads().size(); ++quad) {
        for (const std::uint32_t corner : kQuadIndices)
            m_Indices.push_back(std::uint32_t(quad * 4 + corner));
    }
    // Needs m_Layout bound, as it keeps this binding for flushes that return early above.
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, m_Indices, GL_STATIC_DRAW);
}

void QuadPainter::Apply(const QuadStyle& style) {
    unsigned features = 0;
    if (style.texture) {
        // An SVG's own pixels are empty but keep the default of four channels, so it counts as
        // textured.
        features = style.texture->pixels().channels == 1 ? kDistanceField : kTextured;
        m_Context.cache.BindTexture(*style.texture, style.pixelsPerUnit, false);
    }
    m_Context.shaders.Use(Program::Quads, features);
    SetEnabled(GL_SCISSOR_TEST, style.clip.has_value());
    if (style.clip) {
        // The clip holds left, bottom, right and top within the viewport. Inverted edges become an
        // empty box, since GL rejects a negative size.
        const glm::ivec4 box(glm::round(*style.clip));
        glScissor(m_Context.viewport.x + box.x, m_Context.viewport.y + box.y, std::max(box.z - box.x, 0),
                  std::max(box.w - box.y, 0));
    }
}

}  // namespace ember::gl
