/*
 * Draws each character as a distance field when it is first asked for and packs the fields into
 * one-channel pages. Find looks in the font's own table, then picks a face and leaves tracing and
 * packing to Drawn. Drawn keeps its results by face and character, so fonts with a common face
 * share one picture and differ only in the thicken of their copies. Pack adds to the last page and
 * does not return to earlier ones.
 */
#include "platform/widgets/GlyphAtlas.h"

#include "platform/content/Resources.h"
#include "platform/services/Log.h"

namespace ember {
namespace {

constexpr std::string_view kDefaultFontPath = "Font/EN";
constexpr float kFontPixels = 56;
constexpr float kSpreadPixels = GlyphAtlas::kSpread * kFontPixels;
constexpr int kPageSize = 1024;
constexpr int kCornerPixels = 64;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Asset<Font>& font, char32_t character) {
    if (!font) {
        if (!m_DefaultFont)
            m_DefaultFont = Resources::Require<Font>(kDefaultFontPath);
        return Find(m_DefaultFont, character);
    }
    OpenFont& open = Open(font);
    if (const auto known = open.glyphs.find(character); known != open.glyphs.end())
        return known->second;

    // The opened faces and the font's own share their indices, so a face that is not installed
    // must keep its place; otherwise thicken would come from the wrong one.
    for (std::size_t i = 0; i < open.faces.size(); ++i) {
        if (Typefaces::Has(open.faces[i], character)) {
            Glyph glyph = Drawn(open.faces[i], character);
            glyph.thicken = font->faces[i].thicken;
            return open.glyphs[character] = glyph;
        }
    }
    // A character from a fallback face keeps a thicken of 0. Map entries do not move when others
    // are added, so the returned reference stays good.
    return open.glyphs[character] = Drawn(m_Typefaces->Showing(character), character);
}

GlyphAtlas::OpenFont& GlyphAtlas::Open(const Asset<Font>& font) {
    if (!m_Typefaces)
        m_Typefaces.emplace();
    const auto [entry, isNew] = m_Fonts.try_emplace(font);
    if (isNew) {
        for (const Font::Face& face : font->faces) {
            if (!entry->second.faces.emplace_back(m_Typefaces->Named(face.family, face.bold)))
                Log::Warning("The font '" + face.family + "' is not installed; another is used.");
        }
    }
    return entry->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Drawn(Typefaces::Face face, char32_t character) {
    // The entry is made before tracing, so a blank such as a space is remembered too, with its
    // advance and no picture.
    const auto [entry, isNew] = m_Drawn.try_emplace({face, character});
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    Typefaces::Shape shape = Typefaces::Trace(face, character, kFontPixels);
    glyph.advance = shape.advance / kFontPixels;
    if (shape.contours.empty())
        return glyph;

    // The ends of the segments are enough for the box, since in a closed contour each start is
    // also the end of another segment.
    Rect box{shape.contours[0].from, shape.contours[0].from};
    for (const Segment& segment : shape.contours)
        box = {glm::min(box.min, segment.to), glm::max(box.max, segment.to)};
    box = box.Grown(kSpreadPixels);
    // Whole pixels, at most one page each way. The glyph's box is later taken from this size, so
    // the quad matches the picture: 40.3 pixels become 41, or 41/56 of the font size.
    const glm::ivec2 size = glm::min(glm::ivec2(glm::ceil(box.size())), kPageSize);
    for (Segment& segment : shape.contours)
        segment = {segment.from - box.min, segment.to - box.min};

    // The field changes by 0.5 over the spread of 0.25 * 56 = 14 pixels, which is 1/28 per pixel.
    glyph.picture = Pack(MakeDistanceField(shape.contours, size.x, size.y, kSpreadPixels), 0.5f / kSpreadPixels);
    glyph.box = {box.min / kFontPixels, (box.min + Vec2(size)) / kFontPixels};
    return glyph;
}

const GlyphAtlas::Picture& GlyphAtlas::corner() {
    if (m_Corner.page)
        return m_Corner;

    // A pixel beyond the used part on every side keeps the neighbours from bleeding in.
    constexpr int kSide = kCornerPixels + 3;
    Pixels field{kSide, kSide, 1};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            field.bytes.push_back(std::uint8_t(Clamp01(1 - Length(Vec2(x - 1, y - 1)) / kCornerPixels) * 255 + 0.5f));
    }
    m_Corner = Pack(field, 1.0f / kCornerPixels);
    // Moves the sides in to the centres of pixel 1, where the field is 1, and pixel 65, where it
    // is 0. They are 64 pixels apart, as the slope assumes.
    m_Corner.uv = m_Corner.uv.Grown(-1.5f / kPageSize);
    return m_Corner;
}

GlyphAtlas::Picture GlyphAtlas::Pack(const Pixels& field, float slopePerPixel) {
    // A full row ends here: the cursor moves up by the tallest field in it, and the height starts
    // again from 0. The field itself must fit on a page, as nothing below checks that.
    if (m_Cursor.x + field.width > kPageSize)
        m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (m_Pages.empty() || m_Cursor.y + field.height > kPageSize) {
        m_Pages.push_back(Texture::FromPixels(
            {kPageSize, kPageSize, 1, std::vector<std::uint8_t>(std::size_t{kPageSize} * kPageSize)}));
        m_Cursor = {0, 0};
        m_RowHeight = 0;
    }

    Pixels& page = m_Pages.back()->EditPixels();
    for (std::ptrdiff_t y = 0; y < field.height; ++y)
        std::copy_n(field.bytes.begin() + y * field.width, field.width,
                    page.bytes.begin() + (m_Cursor.y + y) * kPageSize + m_Cursor.x);

    const Vec2 min = m_Cursor;
    m_Cursor.x += field.width;
    m_RowHeight = std::max(m_RowHeight, field.height);
    // The plain pointer stays good because m_Pages keeps the texture. The slope is turned from
    // pixels to units of uv.
    return {m_Pages.back().get(),
            {min / float(kPageSize), (min + Vec2(field.width, field.height)) / float(kPageSize)},
            slopePerPixel * kPageSize};
}

}  // namespace ember
