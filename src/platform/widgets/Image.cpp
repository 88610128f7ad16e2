/*
 * Turns images into textured patches and a brush for the painter. Image::Draw chooses a plain,
 * sliced or stretched shape, then paints shadow, outline and image in that order, so that each
 * covers the one before. A partial fill cuts the patches with convex regions; uv still comes from
 * the whole patch, so the picture is cut off and not squeezed. RawImage uses the stretched shape
 * directly.
 */
#include "platform/widgets/Image.h"

#include "platform/content/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/widgets/GlyphAtlas.h"
#include "platform/widgets/GraphicEffects.h"
#include "platform/widgets/Painter.h"

namespace ember {
namespace {

constexpr float kDefaultOutlineWidth = 6;
/// Room around a rounded rectangle for its smoothed edge: a share of the radius, and canvas units.
constexpr float kEdgeRoomShare = 0.1f;
constexpr float kEdgeRoom = 3;

/// The four lines each way that cut a rectangle into nine.
using Cuts = std::array<Vec2, 4>;

struct Shape {
    std::vector<Patch> patches;
    Brush brush;
};

Cuts CutsOf(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.min, rect.min + lowBorder, rect.max - highBorder, rect.max};
}

// Each cell lies between neighbouring cuts, and its place and uv use the same indices. Cuts of uv
// may run backwards, which mirrors that cell.
std::vector<Patch> NinePatches(const Cuts& place, const Cuts& uv) {
    std::vector<Patch> patches;
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Cuts& cuts) {
                return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            };
            patches.push_back({cell(place), cell(uv)});
        }
    }
    return patches;
}

Shape PlainShape(const Rect& rect, float radius, float grownBy) {
    // Two corners must fit along the short side: a radius of 30 on a 100 by 40 rectangle becomes
    // 20.
    radius = std::min(radius, std::min(rect.width(), rect.height()) / 2);
    if (radius <= 0)
        return {{{rect.Grown(grownBy)}}};

    // With a radius of 20 and no growth, reach is 20 * 1.1 + 3 = 25. The patches then extend 5
    // past the rectangle, and the inner cuts still meet at the corner's centre, 20 inside it. The
    // edge is 1 - 20 / 25 = 0.2, the value of the field 20 units from that centre.
    const float reach = (radius + grownBy) * (1 + kEdgeRoomShare) + kEdgeRoom;
    const GlyphAtlas::Picture& corner = World::Use<GlyphAtlas>().corner();
    // One corner picture is mirrored into all four. The middle cuts share one uv, so the centre
    // stays at the field's 1 and the sides fade in one direction.
    const Cuts uv{corner.uv.max, corner.uv.min, corner.uv.min, corner.uv.max};
    return {NinePatches(CutsOf(rect.Grown(reach - radius), Vec2(reach), Vec2(reach)), uv),
            {.texture = corner.page, .edge = 1 - (radius + grownBy) / reach, .slope = corner.slope}};
}

Shape SlicedShape(const Rect& rect, const Texture& sprite, float borderScale) {
    const Vec2 low{sprite.border().x, sprite.border().y};
    const Vec2 high{sprite.border().z, sprite.border().w};
    // How often the two borders fit into each axis; the lower limit avoids dividing by zero where
    // there are none. Borders of 40 and 40 in a width of 60 give 0.75, so each shrinks to 30 and
    // they do not overlap. The smaller axis sets one scale for both, which keeps the corners in
    // proportion.
    const Vec2 room = rect.size() / glm::max(low + high, kTinyLength);
    const float scale = std::min({borderScale, room.x, room.y});
    return {NinePatches(CutsOf(rect, low * scale, high * scale),
                        CutsOf({Vec2(0), Vec2(1)}, low / sprite.size(), high / sprite.size())),
            {.texture = &sprite, .textureScale = scale}};
}

Shape StretchedShape(const Rect& rect, const Texture* texture, const Rect& uv) {
    // The size is made positive because uv may run backwards, and at least one texel so that an
    // empty part does not divide by zero.
    const Vec2 scale = texture ? rect.size() / glm::max(glm::abs(texture->size() * uv.size()), 1.0f) : Vec2(0);
    return {{{rect, uv}}, {.texture = texture, .textureScale = std::max(scale.x, scale.y)}};
}

Rect FittedInto(const Rect& rect, Vec2 size) {
    // The tighter axis decides: a 50 by 50 size in a 200 by 100 rectangle is doubled to 100 by 100
    // and centred.
    const Vec2 half = size * std::min(rect.width() / size.x, rect.height() / size.y) * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

/// The points on the side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// A convex area: what lies within all of its half-planes.
using Region = std::vector<HalfPlane>;

// Each normal points into the part that stays. Right at 0.25 puts the line a quarter of the way
// across and keeps what is left of it.
std::vector<Region> FilledRegions(const Rect& rect, FillMethod method, float amount) {
    switch (method) {
    case FillMethod::Right: return {{{rect.PointAt({amount, 0}), {-1, 0}}}};
    case FillMethod::Left: return {{{rect.PointAt({1 - amount, 0}), {1, 0}}}};
    case FillMethod::Up: return {{{rect.PointAt({0, amount}), {0, -1}}}};
    case FillMethod::Down: return {{{rect.PointAt({0, 1 - amount}), {0, 1}}}};
    default: break;
    }
    const HalfPlane rightHalf{rect.center(), {1, 0}};
    const HalfPlane leftHalf{rect.center(), {-1, 0}};
    // The hand turns clockwise from the top, and the normal points to the side it has swept. At
    // 0.25 the hand points right and the normal up, which leaves the top right quarter of the
    // right half.
    const HalfPlane behindHand{rect.center(), {-std::cos(2 * kPi * amount), std::sin(2 * kPi * amount)}};
    if (amount <= 0.5f)
        return {{rightHalf, behindHand}};
    // Past the half the swept area is no longer convex, so it is split into the full right half
    // and a wedge of the left one.
    return {{rightHalf}, {leftHalf, behindHand}};
}

// Cuts the rectangle by one half-plane after another, each working on what the last one left. The
// result is empty when nothing remains.
std::vector<Vec2> PartWithin(const Rect& rect, const Region& region) {
    std::vector<Vec2> polygon{rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (const HalfPlane& half : region) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2& from = polygon[i];
            const Vec2& to = polygon[(i + 1) % polygon.size()];
            const float fromDepth = Dot(from - half.point, half.normal);
            const float toDepth = Dot(to - half.point, half.normal);
            if (fromDepth >= 0)
                kept.push_back(from);
            // The edge crosses the line when the depths differ in sign: 3 and -1 put the new point
            // 3/4 of the way along. A corner exactly on the line has depth 0 and is kept above
            // without a second point.
            if (fromDepth * toDepth < 0)
                kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// With no regions all of it is drawn.
void DrawShape(Painter& painter, Shape shape, const std::vector<Region>& regions, Color color, Vec2 offset = Vec2(0)) {
    shape.brush.color = color;
    shape.brush.offset = offset;
    for (const Patch& patch : shape.patches) {
        if (regions.empty())
            painter.Fill(patch, shape.brush);
        // A patch wholly outside a region yields an empty polygon, for which Fill adds nothing.
        for (const Region& region : regions)
            painter.Fill(patch, PartWithin(patch.place, region), shape.brush);
    }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::m_Sprite);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("borderScale", &Image::m_BorderScale);
    fields.Add("radius", &Image::radius);
    fields.Add("fillMethod", &Image::fillMethod);
    fields.Add("fillAmount", &Image::m_FillAmount);
}
REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
    if (!m_Sprite)
        return;
    RectTransform& rect = rectTransform();
    // With anchors apart, the size would also depend on the parent. Joining them at their midpoint
    // makes the size delta the size itself.
    const Vec2 anchor = Lerp(rect.anchors().min, rect.anchors().max, 0.5f);
    rect.setAnchors({anchor, anchor});
    rect.setSizeDelta(m_Sprite->size());
}

const Asset<Material>& Image::material() {
    if (!m_Material)
        m_Material = std::make_shared<Material>();
    return m_Material;
}

void Image::Draw(Painter& painter) {
    Rect rect = rectTransform().rect();
    const bool partial = fillMethod != FillMethod::None && m_FillAmount < 1;
    if (rect.width() <= 0 || rect.height() <= 0 || (partial && m_FillAmount <= 0))
        return;

    Rect uv{Vec2(0), Vec2(1)};
    Color tint = color();
    if (m_Material) {
        uv = {m_Material->textureOffset, m_Material->textureOffset + m_Material->textureScale};
        tint = tint * m_Material->color;
    }
    // The proportions are those of the part that shows: half the width of a 100 by 100 sprite is
    // fitted as 50 by 100. The regions below use this smaller rectangle, so a fill runs across the
    // visible picture.
    if (m_Sprite && preserveAspect)
        rect = FittedInto(rect, m_Sprite->size() * uv.size());

    const Shape shape = !m_Sprite                       ? PlainShape(rect, radius, 0)
                        : m_Sprite->border() != Vec4(0) ? SlicedShape(rect, *m_Sprite, m_BorderScale)
                                                        : StretchedShape(rect, m_Sprite.get(), uv);
    const std::vector<Region> regions = partial ? FilledRegions(rect, fillMethod, m_FillAmount) : std::vector<Region>();
    // The outline is a larger copy of the plain shape painted behind it, so it does not apply to a
    // sprite. The shadow takes the larger shape too.
    const Outline* outline = m_Sprite ? nullptr : Running<Outline>();
    const Shape outer = outline ? PlainShape(rect, radius, outline->width.value_or(kDefaultOutlineWidth)) : shape;

    if (const DropShadow* shadow = Running<DropShadow>())
        DrawShape(painter, outer, regions, Behind(shadow->color), shadow->offset);
    if (outline)
        DrawShape(painter, outer, regions, Behind(outline->color));
    DrawShape(painter, shape, regions, tint);
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("uvOffset", &RawImage::uvOffset);
    fields.Add("uvScale", &RawImage::uvScale);
}
REGISTER_COMPONENT(RawImage);

void RawImage::Draw(Painter& painter) {
    DrawShape(painter, StretchedShape(rectTransform().rect(), texture.get(), {uvOffset, uvOffset + uvScale}), {},
              color());
}

}  // namespace ember
