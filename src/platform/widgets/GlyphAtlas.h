#pragma once

#include "platform/widgets/Font.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Typefaces.h"

namespace ember {

/// The distance fields of every character shown so far, packed into a few textures.
class GlyphAtlas {
public:
    /// How far from an edge a glyph's field reaches, as a share of the font size.
    static constexpr float kSpread = 0.25f;

    struct Picture {
        const Texture* page = nullptr;  ///< None for a blank.
        Rect uv;
        float slope = 0;  ///< Of the field, over one unit of uv.
    };

    /// Lengths are shares of the font size.
    struct Glyph {
        Picture picture;
        Rect box;  ///< Of the picture, from the pen on the baseline.
        float advance = 0;
        float thicken = 0;
    };

    /// An empty font is the default one. The glyph stays where it is while the world lasts.
    const Glyph& Find(const Asset<Font>& font, char32_t character);
    /// A field that falls from 1 at uv.min to 0 one side's length away: the corner of any rounded rectangle.
    const Picture& corner();

private:
    struct OpenFont {
        std::vector<Typefaces::Face> faces;  ///< One for each of the font's, null when it is not installed.
        std::map<char32_t, Glyph> glyphs;
    };

    OpenFont& Open(const Asset<Font>& font);
    const Glyph& Drawn(Typefaces::Face face, char32_t character);
    Picture Pack(const Pixels& field, float slopePerPixel);

    std::optional<Typefaces> m_Typefaces;
    Asset<Font> m_DefaultFont;
    std::map<Asset<Font>, OpenFont> m_Fonts;
    std::map<std::pair<Typefaces::Face, char32_t>, Glyph> m_Drawn;
    Picture m_Corner;

    std::vector<Asset<Texture>> m_Pages;
    glm::ivec2 m_Cursor{0};  ///< The next free place on the last page, which fills up in rows.
    int m_RowHeight = 0;
};

}  // namespace ember
