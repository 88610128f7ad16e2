#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Rows of pixels, the first at v = 0, which is the bottom of a picture.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 4;  ///< 4 for RGBA with straight alpha, 1 for a distance field.
    std::vector<std::uint8_t> bytes;
};

/// A picture: an SVG file, rasterised when and as large as it is drawn, or pixels that code supplies.
class Texture {
public:
    static constexpr std::string_view kExtension = ".svg";
    static Asset<Texture> LoadFile(const std::filesystem::path& file);
    /// Throws a ContentError for an SVG with no size.
    static Asset<Texture> FromSvg(std::string svg);
    static Asset<Texture> FromPixels(Pixels pixels);

    /// In the SVG's own units, or in pixels.
    Vec2 size() const;
    /// Left, bottom, right and top of a nine-slice, from the SVG's `data-border`; zero without one.
    Vec4 border() const { return m_Border; }
    bool scalable() const { return !m_Svg.empty(); }
    /// The most pixels a unit that are worth making: from `data-detail`, in an SVG that is soft anyway.
    float detail() const { return m_Detail; }
    /// An SVG at `scale` pixels a unit; other textures as they are.
    Pixels Rasterize(float scale) const;

    const Pixels& pixels() const { return m_Pixels; }
    /// For a texture made from pixels. They go to the GPU again at the next draw.
    Pixels& EditPixels();
    std::uint64_t id() const { return m_Id; }
    int edits() const { return m_Edits; }

private:
    static std::uint64_t NewId();

    std::uint64_t m_Id = NewId();
    int m_Edits = 0;
    Vec2 m_Size;
    Vec4 m_Border;
    float m_Detail = 16;
    std::string m_Svg;
    Pixels m_Pixels;
};

}  // namespace ember
