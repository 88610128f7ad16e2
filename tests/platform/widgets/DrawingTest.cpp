/*
 * Checks text layout, distance fields and image painting by measuring the geometry they produce.
 * Most tests show widgets from YAML, let the canvas paint into a QuadList and read corners,
 * texture coordinates or runs from it, while text is laid out directly through Set. Show points
 * m_Canvas at a new canvas, so Painted sees only the latest one. Sizes in the YAML are canvas
 * units, two to a screen pixel.
 */
#include "WidgetTest.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"

#include <set>

namespace ember {
namespace {

using Lines = std::vector<std::u32string>;

class DrawingTest : public WidgetTest {
protected:
    QuadList Painted() const {
        QuadList quads;
        m_Canvas->Paint(quads, nullptr);
        return quads;
    }

    /// In screen pixels, with the middle of what is covered.
    std::pair<float, Vec2> PaintedArea() const {
        // Splits a quad into the triangles 0-1-2 and 0-2-3 and weights each centroid by its area.
        // Something must have been painted, since the moment is divided by the total area.
        float area = 0;
        Vec3 moment;
        for (const QuadList list = Painted(); const Quad& quad : list.quads()) {
            const auto& at = quad.corners;
            for (std::size_t i = 1; i < 3; ++i) {
                const float triangle = Length(Cross(at[i] - at[0], at[i + 1] - at[0])) / 2;
                area += triangle;
                moment += (at[0] + at[i] + at[i + 1]) * triangle / 3.0f;
            }
        }
        return {area, moment / area};
    }

    static TextLayout Set(std::string_view text, Vec2 size, bool shrink, Asset<Font> font = {}) {
        return {text, {std::move(font), 40, Vec2(0.5f), 1, true, shrink}, {Vec2(0), size}};
    }
};

// At size 40 a Chinese character is about 40 wide, so four fit in 170. A full-width comma may not
// begin a line, so the character before it moves down too. A width of 0 sets no limit. Broken
// UTF-8 gives one U+FFFD for \xFF and one for the cut-off pair \xE9\x87.
TEST_F(DrawingTest, LinesBreakAtBlanksAndBetweenChineseCharacters) {
    const struct {
        std::string_view text;
        float width;
        Lines lines;
    } cases[] = {
        {"Swipe to start", 190, {U"Swipe to", U"start"}},
        {"a\n\nb", 0, {U"a", U"", U"b"}},
        {"WWWW", 100, {U"WW", U"WW"}},
        {"金币不足请稍后", 170, {U"金币不足", U"请稍后"}},
        {"金币不足，请稍", 170, {U"金币不", U"足，请稍"}},
        {"a\xFF\xE9\x87z", 0, {U"a\uFFFD\uFFFDz"}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Set(text, {width, 0}, false).lines, lines) << text;
}

TEST_F(DrawingTest, TextShrinksUntilItFitsRatherThanSplitAWord) {
    EXPECT_EQ(Set("Shop", {200, 60}, true).fontSize, 40);
    const TextLayout word = Set("Achievements", {200, 200}, true);
    EXPECT_EQ(word.lines.size(), 1u);
    // Between 190 and 200: small enough for the width, but hardly smaller than needed.
    EXPECT_NEAR(word.bounds.width(), 195, 5);
    const TextLayout sentence = Set("切換語言後遊戲將會關閉，請重新開啟遊戲。", {200, 80}, true);
    EXPECT_LE(sentence.bounds.height(), 80);
    EXPECT_GT(sentence.lines.size(), 1u);
}

TEST_F(DrawingTest, AMissingFamilyFallsBackWithOneWarning) {
    const auto font = std::make_shared<Font>(Font{{{"No Such Family"}}});
    const TextLayout layout = Set("A钉关➗", {}, false, font);
    // Letters drawn with the same missing-glyph picture would share one pair, so four pairs mean
    // four different glyphs.
    std::set<std::pair<float, float>> pictures;
    for (const TextLayout::Letter& letter : layout.letters)
        pictures.emplace(letter.glyph->box.width(), letter.glyph->box.min.x);
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(Logged("No Such Family"), 1);
}

TEST_F(DrawingTest, ADistanceFieldHasNoSeamWhereStrokesOverlap) {
    std::vector<Segment> contours;
    // The boxes cover x 8 to 24 and 16 to 32, so together they reach from 8 to 32: middle 20, half
    // width 12.
    for (const float left : {8.0f, 16.0f}) {
        const std::array<Vec2, 4> box{{{left, 4}, {left + 16, 4}, {left + 16, 36}, {left, 36}}};
        for (std::size_t i = 0; i < box.size(); ++i)
            contours.push_back({box[i], box[(i + 1) % box.size()]});
    }
    const Pixels field = MakeDistanceField(contours, 40, 40, 8);
    for (int x = 0; x < 40; ++x) {
        // At x = 16 the depth is 12 - 3.5 = 8.5, capped to 8, which gives 255; an inner edge
        // counted there would leave about half of that. Row 20 is more than 15 from the top and
        // bottom, so only the sides matter.
        const float depth = std::clamp(12 - std::abs(float(x) + 0.5f - 20), -8.0f, 8.0f);
        EXPECT_NEAR(field.bytes[20 * 40 + x], 127.5f + depth * 127.5f / 8, 1) << x;
    }
}

TEST_F(DrawingTest, AFilledImageCoversItsShareOnItsSide) {
    Show("[{name: Pie, RectTransform: {size: 200}, Image: {}}]");
    // The image is 100 pixels square and y grows upwards. Right at 0.2 covers the left 20 pixels,
    // with their middle at -50 + 10 = -40. Radial starts at the top and runs clockwise; at 0.75
    // the middles of three quarters average to (25, -25) / 3.
    const struct {
        FillMethod method;
        float amount;
        Vec2 middle;
    } cases[] = {
        {FillMethod::Right, 0.2f, {-40, 0}},
        {FillMethod::Left, 0.2f, {40, 0}},
        {FillMethod::Up, 0.5f, {0, -25}},
        {FillMethod::Down, 0.5f, {0, 25}},
        {FillMethod::Radial, 0.25f, {25, 25}},
        {FillMethod::Radial, 0.5f, {25, 0}},
        {FillMethod::Radial, 0.75f, Vec2(25, -25) / 3.0f},
    };
    for (const auto& [method, amount, middle] : cases) {
        At<Image>("Pie").fillMethod = method;
        At<Image>("Pie").setFillAmount(amount);
        const auto [area, center] = PaintedArea();
        EXPECT_NEAR(area, amount * 10000, 1);
        EXPECT_TRUE(Near({center - Vec2(270, 480), 0}, {middle, 0}, 0.05f));
    }
}

TEST_F(DrawingTest, SpritesAreSlicedFittedAndShownFrameByFrame) {
    WriteAsset("Frame.svg", R"(<svg width="100" height="100" data-border="20 20 20 20"></svg>)");
    WriteAsset("Sheet.svg", R"(<svg width="400" height="100"></svg>)");
    Show("[{name: Box, RectTransform: {size: 400}, Image: {sprite: Frame}}]");
    const Quad corner = Painted().quads().at(0);
    // The border of 20 units is 10 pixels on screen, and 20 / 100 = 0.2 of the texture.
    EXPECT_TRUE(Near(corner.corners[2] - corner.corners[0], {10, 10, 0}));
    EXPECT_FLOAT_EQ(corner.uvs[2].x, 0.2f);

    auto& image = At<Image>("Box");
    image.setSprite(Resources::Require<Texture>("Sheet"));
    image.preserveAspect = true;
    EXPECT_NEAR(PaintedArea().first, 200 * 50, 1);
    image.material()->textureScale = {0.25f, 1};
    image.material()->textureOffset = {0.5f, 0};
    // The right edge is 0.5 + 0.25 = 0.75, so the third of four frames is shown.
    EXPECT_EQ(Painted().quads().at(0).uvs[2], Vec2(0.75f, 1));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), Vec2(400, 100));

    Show("[{RectTransform: {size: 400}, RawImage: {texture: Frame, uvOffset: [0.5, 0], uvScale: 0.25}}]");
    ASSERT_EQ(Painted().quads().size(), 1u) << "a raw image is never sliced";
    EXPECT_EQ(Painted().quads().at(0).uvs[2], Vec2(0.75f, 0.25f));
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotPaintedAndLabelledButtonsAreOneBatch) {
    // The last image stands 1000 pixels right of the middle, far beyond the screen's edge at 270.
    Show(R"([{Image: {color: clear}}, {scale: 0, Image: {}}, {active: false, Image: {}},
             {RectTransform: {pos: [2000, 0], size: 100}, Image: {}}])");
    EXPECT_TRUE(Painted().quads().empty());

    Show(R"([{repeat: {count: 3}, RectTransform: {size: 200}, Image: {radius: 30}, DropShadow: {},
              children: [{Text: {text: Go 开始}, Outline: {}}]}])");
    // The shadows, rounded faces and outlined Latin and Chinese text of all three buttons must
    // share one run.
    EXPECT_EQ(Painted().runs().size(), 1u);
}

TEST_F(DrawingTest, AMeshTextIsPaintedOnceWhereverItStands) {
    Show("[{name: Label, MeshText: {text: 12}}]");
    QuadList quads;
    At<MeshText>("Label").Paint(quads, nullptr);
    // Under a canvas, the canvas paints the text, so the text's own Paint must add nothing or it
    // would be drawn twice.
    EXPECT_TRUE(quads.quads().empty());
    EXPECT_EQ(Painted().quads().size(), 2u);

    Spawn("{at: [5, 1, 9], MeshText: {text: O, size: 0.5}}")->Get<MeshText>()->Paint(quads, nullptr);
    const auto& corners = quads.quads().at(0).corners;
    EXPECT_TRUE(Near((corners[0] + corners[2]) * 0.5f, {5, 1, 9}, 0.03f));
}

}  // namespace
}  // namespace ember
