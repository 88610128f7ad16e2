/*
 * Turns UTF-8 text into glyphs with pen positions inside a rectangle. The constructor decodes the
 * text once into a Paragraph, whose widths are measured for a font size of 1, so that trying
 * another size only repeats Break with another limit. Once a size is settled, the block of lines
 * is placed by the alignment, and the glyphs that have a picture get their pens.
 */
#include "platform/widgets/TextLayout.h"

#include "platform/scene/World.h"

#include <limits>

namespace ember {
namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.22f;
constexpr float kBaselineBelowMiddle = 0.35f;

// The shares go 1, 0.96, 0.9216 and so on; the 35th, about 0.2496, is the first below
// kSmallestShare and is taken whether the text fits or not.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.25f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// Bytes that are not UTF-8 become replacement characters.
std::u32string Decode(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = std::uint8_t(utf8[i++]);
        // The leading one bits give the length of the sequence, and 0 for ASCII. For E2 82 AC that
        // is 3: the lead leaves 0x2, and the next two bytes make it 0x82, then 0x20AC. A byte that
        // is no continuation stays unread and starts the next character.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (utf8[i++] & 0x3F);
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (character == '\t')
            text += U' ';
        else if (character != '\r')
            text += valid ? character : kReplacement;
    }
    return text;
}

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The space is listed here, so a break falls after a run of spaces, and Trimmed can drop them
    // from the line above.
    constexpr std::u32string_view kNeverFirst = U" ，。！？、：；）」』》】”…,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（「『《【“(";
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

/// Widths are shares of the font size.
class Paragraph {
public:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    std::u32string text;
    std::vector<const GlyphAtlas::Glyph*> glyphs;

    Paragraph(std::string_view utf8, const Asset<Font>& font) : text(Decode(utf8)) {
        // A newline takes the blank's glyph, so that glyphs and text share their indices. m_Pens
        // has one entry more: steps of 0.5 and 0.6 give 0, 0.5, 1.1.
        for (const char32_t character : text) {
            glyphs.push_back(&World::Use<GlyphAtlas>().Find(font, character == '\n' ? U' ' : character));
            m_Pens.push_back(m_Pens.back() + glyphs.back()->advance + glyphs.back()->thicken);
        }
    }

    float Width(std::size_t begin, std::size_t end) const { return m_Pens[end] - m_Pens[begin]; }

    /// Unless it may be split, a word that is too wide has a line to itself.
    std::vector<Line> Break(float maxWidth, bool splitWords) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastChance = 0;
        // With letters and spaces of width 1 and a limit of 4, "ab cd" overflows at d. By then
        // lastChance is 3, so the line becomes "ab" and the next begins at c. A line takes at
        // least one character before it can overflow, however small the limit.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > begin && MayBreakBetween(text[i - 1], text[i]))
                lastChance = i;
            if (text[i] == '\n') {
                lines.push_back(Trimmed(begin, i));
                begin = i + 1;
            } else if (text[i] != ' ' && i > begin && Width(begin, i + 1) > maxWidth &&
                       (lastChance > begin || splitWords)) {
                const std::size_t end = lastChance > begin ? lastChance : i;
                lines.push_back(Trimmed(begin, end));
                begin = end;
            }
        }
        // Empty text gets here too, so there is at least one line, which the search for the widest
        // relies on.
        lines.push_back(Trimmed(begin, text.size()));
        return lines;
    }

private:
    Line Trimmed(std::size_t begin, std::size_t end) const {
        while (end > begin && text[end - 1] == ' ')
            --end;
        return {begin, end, Width(begin, end)};
    }

    std::vector<float> m_Pens{0};
};

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const Style& style, const Rect& rect) : fontSize(style.fontSize) {
    const Paragraph paragraph(utf8, style.font);
    const Vec2 room{rect.width() > 0 ? rect.width() : kNoLimit, rect.height() > 0 ? rect.height() : kNoLimit};
    const float lineStep = kLineHeight * style.lineSpacing;

    std::vector<Paragraph::Line> broken;
    Vec2 size;
    for (float share = 1;; share *= kShrinkStep) {
        // Words are split on the last try only. Before it, a word wider than the room makes the
        // widest line too wide and so forces a smaller size.
        const bool lastTry = !style.shrink || share < kSmallestShare;
        fontSize = style.fontSize * share;
        broken = paragraph.Break(style.wrap ? room.x / fontSize : kNoLimit, lastTry);
        const float widest = std::ranges::max(broken, {}, &Paragraph::Line::width).width;
        size = Vec2(widest, 1 + lineStep * float(broken.size() - 1)) * fontSize;
        if (lastTry || (size.x <= room.x && size.y <= room.y))
            break;
    }

    // An alignment of 0 puts the block at the rectangle's min, 0.5 in its middle and 1 at its max.
    bounds.min = rect.min + (rect.size() - size) * style.alignment;
    bounds.max = bounds.min + size;
    float baseline = bounds.max.y - (0.5f + kBaselineBelowMiddle) * fontSize;
    for (const Paragraph::Line& line : broken) {
        const float left = bounds.min.x + (size.x - line.width * fontSize) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (paragraph.glyphs[i]->picture.page)
                letters.push_back({paragraph.glyphs[i], {left + paragraph.Width(line.begin, i) * fontSize, baseline}});
        }
        lines.push_back(paragraph.text.substr(line.begin, line.end - line.begin));
        baseline -= lineStep * fontSize;
    }
}

}  // namespace ember
