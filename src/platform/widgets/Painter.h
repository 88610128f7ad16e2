#pragma once

#include "platform/render/Drawable.h"
#include "platform/widgets/Rect.h"

#include <span>

namespace ember {

class Canvas;
class CanvasView;
class Graphic;
class Transform;

/// A rectangle of a graphic's own space, and the part of the texture that it shows.
struct Patch {
    Rect place;
    Rect uv{Vec2(0), Vec2(1)};

    Vec2 UvAt(Vec2 point) const { return uv.PointAt((point - place.min) / place.size()); }
};

struct Brush {
    const Texture* texture = nullptr;
    Color color;
    Vec2 offset{0};          ///< Moves all that is painted with it.
    float textureScale = 0;  ///< The graphic's units to one of an SVG.
    float edge = 0.5f;       ///< These two are of a distance field, as in Quad.
    float slope = 0;
};

/// Turns graphics into quads.
class Painter {
public:
    static void PaintCanvas(QuadList& quads, const Canvas& canvas, const Camera* camera);
    /// For a graphic on no canvas. `turn` is applied to it in world space.
    static void PaintInWorld(QuadList& quads, Graphic& graphic, const Mat4& turn);

    void Fill(const Patch& patch, const Brush& brush);
    /// Only the part of the patch within this convex polygon, which lies inside it.
    void Fill(const Patch& patch, std::span<const Vec2> polygon, const Brush& brush);

private:
    /// What an object hands down to its children.
    struct State {
        Mat4 fromWorld;
        Color tint;
        std::optional<Vec4> clip;
    };

    Painter(QuadList& quads, const CanvasView* view) : m_Quads(quads), m_View(view) {}

    bool onScreen() const;
    void PaintTree(const Transform& at, State state);
    void PaintGraphic(Graphic& graphic, const State& state);
    bool IsOutOfSight(const Graphic& graphic, const State& state) const;
    void AddQuad(const Patch& patch, const std::array<Vec2, 4>& corners, const Brush& brush);

    QuadList& m_Quads;
    const CanvasView* m_View;
    State m_State;
    Mat4 m_FromLocal;
};

}  // namespace ember
