/*
 * Finds installed fonts through Fontconfig, opens them with FreeType and turns their characters
 * into line segments. Named and Showing each build a pattern and hand it to OpenBestMatch, which
 * keeps the opened faces in m_Open, so the same file and index give the same face again. Trace
 * loads a character into that shared face and lets a Tracer flatten its outline.
 */
#include "platform/widgets/Typefaces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace ember {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* FcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// A font can carry several family names, so they are tried by index until Fontconfig has no more.
bool IsOfFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, FcText(family.c_str())) == 0)
            return true;
    }
    return false;
}

/// Flattens an outline into short straight pieces.
struct Tracer {
    // In pixels.
    static constexpr float kLongestPiece = 8;
    static constexpr float kTolerance = 0.03f;

    float scale;
    Vec2 pen;
    std::vector<Segment> segments;

    Vec2 At(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    /// A Bezier curve of any degree from the pen.
    template <class... Points>
    static int CurveTo(void* user, Points... rest) {
        Tracer& self = *static_cast<Tracer*>(user);
        const std::array controls{self.pen, self.At(rest)...};
        float length = 0;
        for (std::size_t i = 1; i < controls.size(); ++i)
            length += Distance(controls[i - 1], controls[i]);
        float bulge = 0;
        // For a quadratic curve, a quarter of the second difference is its distance from the
        // chord, and n pieces divide that by n squared; hence the root below.
        for (std::size_t i = 2; i < controls.size(); ++i)
            bulge += Length(controls[i - 2] - 2.0f * controls[i - 1] + controls[i]) / 4;

        // Controls (0,0), (10,0), (10,10) have a length of 20, which asks for 2.5 pieces, and a
        // bulge of 3.54, which asks for 10.9, so there are 11. A straight line has no bulge and is
        // cut by length alone. With no length there are no pieces, and the pen stays.
        const int pieces = int(std::ceil(std::max(length / kLongestPiece, std::sqrt(bulge / kTolerance))));
        for (int piece = 1; piece <= pieces; ++piece) {
            auto points = controls;
            // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer, until
            // points[0] lies on the curve.
            for (std::size_t count = points.size() - 1; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i)
                    points[i] = Lerp(points[i], points[i + 1], float(piece) / float(pieces));
            }
            // The end is taken as it is, so that the contour closes exactly.
            const Vec2 next = piece == pieces ? controls.back() : points[0];
            self.segments.push_back({std::exchange(self.pen, next), next});
        }
        return 0;
    }

    void Trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // The order is FreeType's: move, line, quadratic, cubic. A move only sets the pen, and a
        // result other than 0 would stop the walk.
        const FT_Outline_Funcs steps{
            [](Point to, void* user) {
                Tracer& self = *static_cast<Tracer*>(user);
                self.pen = self.At(to);
                return 0;
            },
            [](Point to, void* user) { return CurveTo(user, to); },
            [](Point control, Point to, void* user) { return CurveTo(user, control, to); },
            [](Point first, Point second, Point to, void* user) { return CurveTo(user, first, second, to); },
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

}  // namespace

Typefaces::Typefaces() : m_Config(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&m_Library);
}

// Closing the library also closes the faces opened from it, so m_Open needs no loop here, and no
// Face may be used after this.
Typefaces::~Typefaces() {
    FT_Done_FreeType(m_Library);
    if (m_Config)
        FcConfigDestroy(m_Config);
}

Typefaces::Face Typefaces::Named(const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, FcText(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    return OpenBestMatch(pattern, family);
}

Typefaces::Face Typefaces::Showing(char32_t character) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so ours can go at once.
    FcCharSetDestroy(wanted);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    return OpenBestMatch(pattern, {});
}

Typefaces::Face Typefaces::OpenBestMatch(FcPattern* pattern, const std::string& family) {
    // Ownership is taken before the first return, so the pattern is freed on every way out.
    const Pattern wanted(pattern, FcPatternDestroy);
    if (!m_Config || !m_Library)
        return nullptr;
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddBool(pattern, FC_COLOR, FcFalse);
    // Fontconfig expects both substitutions before a match: the configured rules first, then
    // defaults for what is still unset.
    FcConfigSubstitute(m_Config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result{};
    const Pattern match(FcFontMatch(m_Config, pattern, &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    // The match is the nearest font, which may be of quite another family, so a named one has to
    // be checked.
    if (!family.empty() && !IsOfFamily(match.get(), family))
        return nullptr;

    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The name belongs to the match and dies with it, so it is copied for the key.
    const std::string path = reinterpret_cast<const char*>(file);
    // A face that fails to open leaves a null entry, and the next request tries the file again.
    Face& face = m_Open[{path, index}];
    if (!face && FT_New_Face(m_Library, path.c_str(), index, &face) != 0)
        face = nullptr;
    return face && FT_IS_SCALABLE(face) ? face : nullptr;
}

bool Typefaces::Has(Face face, char32_t character) {
    // Index 0 is the glyph for missing characters.
    return face && FT_Get_Char_Index(face, character) != 0;
}

Typefaces::Shape Typefaces::Trace(Face face, char32_t character, float fontSize) {
    if (!face || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    // The outline is loaded in font units. With 1000 units to the em and a font size of 50 the
    // scale is 0.05, so an advance of 600 becomes 30 pixels.
    Tracer tracer{fontSize / float(face->units_per_EM)};
    tracer.Trace(face->glyph->outline);
    return {std::move(tracer.segments), float(face->glyph->metrics.horiAdvance) * tracer.scale};
}

}  // namespace ember
