#pragma once

#include "platform/widgets/GlyphAtlas.h"

namespace ember {

/// A text broken into lines and set in a rectangle.
struct TextLayout {
    struct Style {
        Asset<Font> font;
        float fontSize;
        Vec2 alignment;
        float lineSpacing;
        bool wrap;
        bool shrink;
    };

    struct Letter {
        const GlyphAtlas::Glyph* glyph;
        Vec2 pen;
    };

    std::vector<Letter> letters;  ///< Without the blanks.
    std::vector<std::u32string> lines;
    float fontSize = 0;  ///< After shrinking.
    Rect bounds;

    /// A rectangle with no width, or no height, sets no limit that way.
    TextLayout(std::string_view utf8, const Style& style, const Rect& rect);
};

}  // namespace ember
