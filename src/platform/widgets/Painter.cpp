/*
 * Turns graphics into quads with a colour, a clip and a transform. PaintTree goes down a canvas
 * and passes State by value, so the tint, sinking and clip of one object reach its descendants and
 * not its siblings. PaintGraphic stores the state for one graphic and calls its Draw, whose Fill
 * calls come back here and end in AddQuad. PaintInWorld does this for a single graphic without a
 * view.
 */
#include "platform/widgets/Painter.h"

#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/widgets/CanvasView.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/ScrollView.h"

namespace ember {
namespace {

constexpr float kInvisibleAlpha = 1.0f / 255;
/// How far outlines and shadows may reach past a rectangle, in canvas units.
constexpr float kOverhang = 40;

constexpr float kSinkDepth = 6;
constexpr float kSinkShrink = 10;  ///< Canvas units that each side moves in, at most.
constexpr float kSinkMinScale = 0.93f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color kDisabledTint{0.62f, 0.62f, 0.66f, 1};

/// In the control's own space.
Mat4 Sunk(const Rect& rect, float sink) {
    const float longSide = std::max({rect.width(), rect.height(), 1.0f});
    // Full sink on a long side of 400 gives 1 - 20 / 400 = 0.95; on 100 it would be 0.8, which the
    // lower limit raises to 0.93.
    const float scale = Lerp(1.0f, std::max(1 - 2 * kSinkShrink / longSide, kSinkMinScale), sink);
    // The first term keeps the centre in place while the scale shrinks around it; the second moves
    // it down.
    return Compose({rect.center() * (1 - scale) - Vec2(0, kSinkDepth * sink), 0}, Quat(), {scale, scale, 1});
}

Vec4 Intersect(const Rect& box, const std::optional<Vec4>& clip) {
    const Vec4 outer = clip.value_or(Vec4(Vec2(0), Screen::size()));
    // Where the two do not overlap, a minimum ends up past its maximum, which IsOutOfSight takes
    // as nothing to see.
    return {glm::max(box.min, Vec2(outer.x, outer.y)), glm::min(box.max, Vec2(outer.z, outer.w))};
}

}  // namespace

void Painter::PaintCanvas(QuadList& quads, const Canvas& canvas, const Camera* camera) {
    const CanvasView view(canvas, camera);
    Painter(quads, &view).PaintTree(canvas.transform(), {view.matrix()});
}

void Painter::PaintInWorld(QuadList& quads, Graphic& graphic, const Mat4& turn) {
    Painter(quads, nullptr).PaintGraphic(graphic, {turn});
}

bool Painter::onScreen() const {
    return m_View && !m_View->inWorld();
}

void Painter::PaintTree(const Transform& at, State state) {
    if (at.localScale().x == 0 || at.localScale().y == 0)
        return;

    if (const Ref<Control> control = at.Get<Control>(); control && control->takesTouches()) {
        if (control->greyed())
            state.tint = state.tint * kDisabledTint;
        if (const float sink = control->sink(); sink > 0 && glm::determinant(at.matrix()) != 0) {
            // Read from the right: from the world into the control's space, sunk there, and back.
            // This needs the inverse, hence the check of the determinant. Multiplying on the right
            // lets the sinking of outer controls act afterwards.
            state.fromWorld *= at.matrix() * Sunk(RectTransform::Of(at).rect(), sink) * glm::inverse(at.matrix());
            state.tint = state.tint * Lerp(kWhite, kPressedTint, sink);
        }
    }
    for (const Ref<Graphic>& graphic : at.GetAll<Graphic>())
        PaintGraphic(*graphic, state);

    // Set after the object's own graphics, so a ScrollView clips its children but not its own
    // background. Nested views narrow the clip further.
    if (at.Get<ScrollView>())
        state.clip = Intersect(m_View->ToScreen(at, RectTransform::Of(at).rect()), state.clip);
    for (const Transform* child : at.childList()) {
        if (CanvasView::Includes(*child))
            PaintTree(*child, state);
    }
}

void Painter::PaintGraphic(Graphic& graphic, const State& state) {
    if (!graphic.running() || graphic.alpha() < kInvisibleAlpha || IsOutOfSight(graphic, state))
        return;
    // AddQuad reads both members, so they must be set before Draw.
    m_State = state;
    m_FromLocal = state.fromWorld * graphic.transform().matrix();
    Guard([&] { graphic.Draw(*this); }, &graphic);
}

bool Painter::IsOutOfSight(const Graphic& graphic, const State& state) const {
    if (!onScreen())
        return false;
    // The margin keeps a graphic just past the edge from being dropped while its outline or shadow
    // can still be seen.
    const Rect reach = graphic.rectTransform().rect().Grown(kOverhang);
    const Vec4 seen = Intersect(m_View->ToScreen(graphic.transform(), reach), state.clip);
    return !(seen.x < seen.z && seen.y < seen.w);
}

void Painter::Fill(const Patch& patch, const Brush& brush) {
    const Rect& at = patch.place;
    AddQuad(patch, {at.min, {at.min.x, at.max.y}, at.max, {at.max.x, at.min.y}}, brush);
}

void Painter::Fill(const Patch& patch, std::span<const Vec2> polygon, const Brush& brush) {
    // A fan around the first point, two triangles to a quad, which is right only for a convex
    // polygon. Five points give 0 1 2 3 and 0 3 4 4, where the repeated corner leaves a triangle;
    // fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
        AddQuad(patch, {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]}, brush);
}

void Painter::AddQuad(const Patch& patch, const std::array<Vec2, 4>& corners, const Brush& brush) {
    // The negated test also turns away a size that is not a number.
    if (!(patch.place.width() > 0 && patch.place.height() > 0))
        return;
    Quad quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i] = m_FromLocal * Vec4(corners[i] + brush.offset, 0, 1);
        // Taken from the corner without the offset, so a shadow shows the same part of the texture
        // as its graphic.
        quad.uvs[i] = patch.UvAt(corners[i]);
    }
    quad.colors.fill(brush.color * m_State.tint);
    quad.edge = brush.edge;
    quad.slope = brush.slope;

    QuadStyle style{brush.texture, 0, m_State.clip};
    // The texture's own scale times the stretch of the local axes, the longer of the two where
    // they differ. Other textures, and quads in the world, keep 0.
    if (onScreen() && brush.texture && brush.texture->scalable())
        style.pixelsPerUnit = brush.textureScale * std::max(Length(Vec2(m_FromLocal[0])), Length(Vec2(m_FromLocal[1])));
    m_Quads.Add(quad, style);
}

}  // namespace ember
