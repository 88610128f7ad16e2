#include "platform/widgets/Text.h"

#include "platform/content/Fields.h"
#include "platform/widgets/CanvasView.h"
#include "platform/widgets/GraphicEffects.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/TextLayout.h"

namespace ember {
namespace {

// Shares of the font size.
constexpr float kDefaultOutlineWidth = 0.1f;
constexpr float kWidestGrowth = 0.21f;
constexpr float kEdgeRoom = 0.05f;

/// `growth` fattens every stroke, as a share of the font size.
void DrawLetters(Painter& painter, const TextLayout& layout, float growth, Color color, Vec2 offset = Vec2(0)) {
    for (const auto& [glyph, pen] : layout.letters) {
        const float grown = std::min(growth + glyph->thicken, kWidestGrowth);
        const Rect box = glyph->box.Grown(std::min(grown + kEdgeRoom - GlyphAtlas::kSpread, 0.0f));
        const Patch whole{glyph->box, glyph->picture.uv};
        painter.Fill(
            {{pen + box.min * layout.fontSize, pen + box.max * layout.fontSize},
             {whole.UvAt(box.min), whole.UvAt(box.max)}},
            {glyph->picture.page, color, offset, 0, 0.5f - 0.5f * grown / GlyphAtlas::kSpread, glyph->picture.slope});
    }
}

}  // namespace

void TextGraphic::Describe(Fields<TextGraphic>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &TextGraphic::m_Text);
    fields.Add("font", &TextGraphic::m_Font);
    fields.Add("size", &TextGraphic::m_FontSize);
    fields.Add("align", &TextGraphic::m_Alignment);
    fields.Add("lineSpacing", &TextGraphic::m_LineSpacing);
    fields.Add("wrap", &TextGraphic::m_Wrap);
    fields.Add("shrink", &TextGraphic::m_Shrink);
}

TextGraphic::TextGraphic() = default;
TextGraphic::~TextGraphic() = default;

void TextGraphic::setText(std::string text) {
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    m_Layout.reset();
}

void TextGraphic::setFont(Asset<Font> font) {
    m_Font = std::move(font);
    m_Layout.reset();
}

const TextLayout& TextGraphic::layout() {
    const Rect& rect = rectTransform().rect();
    if (!m_Layout || rect != m_LaidOutIn) {
        const TextLayout::Style style{m_Font, m_FontSize, m_Alignment.fraction, m_LineSpacing, m_Wrap, m_Shrink};
        m_Layout = std::make_unique<TextLayout>(m_Text, style, rect);
        m_LaidOutIn = rect;
    }
    return *m_Layout;
}

// Each layer is drawn for the whole text before the next, so that no outline covers a neighbouring letter.
void TextGraphic::Draw(Painter& painter) {
    if (m_Text.empty() || m_FontSize <= 0)
        return;
    const Outline* outline = Running<Outline>();
    const float growth = !outline ? 0 : outline->width ? *outline->width / m_FontSize : kDefaultOutlineWidth;
    if (const DropShadow* shadow = Running<DropShadow>())
        DrawLetters(painter, layout(), growth, Behind(shadow->color), shadow->offset);
    if (outline)
        DrawLetters(painter, layout(), growth, Behind(outline->color));
    DrawLetters(painter, layout(), 0, color());
}

REGISTER_COMPONENT(Text);

void MeshText::Describe(Fields<MeshText>& fields) {
    fields.Inherit<TextGraphic>();
    fields.Add("faceCamera", &MeshText::faceCamera);
    fields.Add("onTop", &MeshText::onTop);
}
REGISTER_COMPONENT(MeshText);

DrawOrder MeshText::drawOrder() const {
    // No character is wider than the font size, so this needs no layout.
    const float reach = fontSize() * float(text().size() + 1) + Length(rectTransform().size());
    const Vec3 scale = glm::abs(transform().worldScale());
    return {onTop ? DrawSpace::WorldOnTop : DrawSpace::World, 0, object().layer(), transform().position(),
            reach * std::max(scale.x, scale.y)};
}

void MeshText::Paint(QuadList& quads, const Camera* camera) {
    if (!GetInParents<Canvas>())
        Painter::PaintInWorld(quads, *this,
                              faceCamera && camera ? CanvasView::TurnToFace(transform(), *camera) : Mat4(1));
}

void MeshText::OnActivate() {
    SetDrawn(true);
}

void MeshText::OnDeactivate() {
    SetDrawn(false);
}

}  // namespace ember
