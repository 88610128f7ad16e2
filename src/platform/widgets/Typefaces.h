#pragma once

#include "platform/widgets/DistanceField.h"

#include <map>

struct _FcConfig;
struct _FcPattern;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ember {

/// The font files installed on the machine, opened as they are asked for.
class Typefaces {
public:
    using Face = FT_FaceRec_*;

    struct Shape {
        std::vector<Segment> contours;
        float advance = 0;
    };

    Typefaces();
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    /// Null when that family is not installed.
    Face Named(const std::string& family, bool bold);
    /// One that has the character if any does; null only when there are no fonts at all.
    Face Showing(char32_t character);

    static bool Has(Face face, char32_t character);
    /// With the pen at the origin. A character that the face lacks comes as its sign for that.
    static Shape Trace(Face face, char32_t character, float fontSize);

private:
    /// Takes the pattern over. With a family, only that one will do.
    Face OpenBestMatch(_FcPattern* pattern, const std::string& family);

    _FcConfig* m_Config;
    FT_LibraryRec_* m_Library = nullptr;
    std::map<std::pair<std::string, int>, Face> m_Open;  ///< By file and index.
};

}  // namespace ember
