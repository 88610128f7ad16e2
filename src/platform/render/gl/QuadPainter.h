#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/gl/Context.h"

namespace ember::gl {

/// Collects quads, and paints them in order with one call for each run of a style.
class QuadPainter {
public:
    explicit QuadPainter(Context& context);

    QuadList& quads() { return m_Quads; }
    /// Paints what has been collected, with the pass and the depth test that are set.
    void Flush();

private:
    struct Corner {
        Vec3 position;
        Vec4 uvAndField;  ///< The edge and the slope of a distance field.
        Color color;
    };

    void Upload();
    void Apply(const QuadStyle& style);

    Context& m_Context;
    QuadList m_Quads;
    std::vector<Corner> m_Corners;
    std::vector<std::uint32_t> m_Indices;
    VertexArray m_Layout;
    Buffer m_CornerBuffer;
    Buffer m_IndexBuffer;
};

}  // namespace ember::gl
