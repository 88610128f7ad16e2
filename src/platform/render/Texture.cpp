/*
 * Makes textures from SVG text or from finished pixels. LoadFile() hands a file's text to
 * FromSvg(), which reads size, border and detail from the root element and keeps the text undrawn.
 * Rasterize() draws that text at the scale it is asked for, while supplied pixels come back as
 * they are. The id and the edit count let a cache tell textures and their contents apart.
 */
#include "platform/render/Texture.h"

#include "platform/content/Node.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace ember {
namespace {

constexpr int kLargestSide = 2048;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    const std::size_t open = svg.find("<svg");
    if (open == svg.npos)
        return {};
    const std::string_view root = svg.substr(open, svg.find('>', open) - open);
    std::size_t at = root.find(attribute + "=");
    // The name must follow white space, or "width=" would also be found inside "stroke-width=".
    // Looking one character back is in range because the root begins with "<svg".
    while (at != root.npos && !std::isspace(static_cast<unsigned char>(root[at - 1])))
        at = root.find(attribute + "=", at + 1);
    if (at == root.npos)
        return {};
    // Skips the name, the equals sign and the opening quote: 5 + 2 characters for width="24".
    // Reading stops at the first thing that is no number, at the latest the closing quote, so the
    // numbers of a list must be separated by white space.
    std::istringstream text{std::string(root.substr(std::min(at + attribute.size() + 2, root.size())))};
    std::vector<float> numbers;
    for (float number = 0; text >> number;)
        numbers.push_back(number);
    return numbers;
}

}  // namespace

Asset<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be read leaves the text empty, and FromSvg() then throws for want of a
    // size.
    text << std::ifstream(file).rdbuf();
    try {
        return FromSvg(text.str());
    } catch (const ContentError& error) {
        throw ContentError(file.string() + ":1: " + error.what());
    }
}

Asset<Texture> Texture::FromSvg(std::string svg) {
    auto texture = std::make_shared<Texture>();
    texture->m_Svg = std::move(svg);

    const auto width = RootNumbers(texture->m_Svg, "width");
    const auto height = RootNumbers(texture->m_Svg, "height");
    const auto viewBox = RootNumbers(texture->m_Svg, "viewBox");
    // Width and height win over the viewBox, whose last two numbers are its extent: "0 0 24 16"
    // gives 24 by 16.
    if (width.size() == 1 && height.size() == 1)
        texture->m_Size = {width[0], height[0]};
    else if (viewBox.size() == 4)
        texture->m_Size = {viewBox[2], viewBox[3]};
    // Also catches a size that neither branch has set, since it is still zero.
    if (texture->m_Size.x < 1 || texture->m_Size.y < 1)
        throw ContentError("an SVG needs a width and a height, or a viewBox");

    const auto border = RootNumbers(texture->m_Svg, "data-border");
    if (border.size() == 4)
        texture->m_Border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw ContentError("data-border takes left, bottom, right and top");

    const auto detail = RootNumbers(texture->m_Svg, "data-detail");
    // An absent attribute keeps the default; zero or a negative number is an error.
    if (detail.size() == 1 && detail[0] > 0)
        texture->m_Detail = detail[0];
    else if (!detail.empty())
        throw ContentError("data-detail takes one number above zero");
    return texture;
}

Asset<Texture> Texture::FromPixels(Pixels pixels) {
    auto texture = std::make_shared<Texture>();
    texture->m_Pixels = std::move(pixels);
    return texture;
}

Vec2 Texture::size() const {
    return scalable() ? m_Size : Vec2(m_Pixels.width, m_Pixels.height);
}

Pixels Texture::Rasterize(float scale) const {
    if (!scalable())
        return m_Pixels;
    // Lowers the scale until the longer side fits: 4096 by 1024 units at scale 1 are drawn at 0.5,
    // as 2048 by 512 pixels.
    const Vec2 wanted = glm::ceil(m_Size * std::min(scale, kLargestSide / std::max(m_Size.x, m_Size.y)));
    // Reads m_Svg in place, without a copy. The loader leaves the source open, so it is closed
    // here, before a failure can throw.
    SDL_RWops* source = SDL_RWFromConstMem(m_Svg.data(), int(m_Svg.size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        IMG_LoadSizedSVG_RW(source, int(wanted.x), int(wanted.y)), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface)
        throw std::runtime_error(std::string("an SVG cannot be drawn: ") + IMG_GetError());

    Pixels pixels{surface->w, surface->h};
    const std::size_t rowSize = std::size_t(pixels.width) * 4;
    pixels.bytes.reserve(rowSize * pixels.height);
    // SDL puts the top row first and Pixels the bottom one, so rows are copied in reverse. The
    // pitch may exceed the row's own bytes, and that padding is left out.
    for (int row = pixels.height - 1; row >= 0; --row) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        pixels.bytes.insert(pixels.bytes.end(), from, from + rowSize);
    }
    return pixels;
}

Pixels& Texture::EditPixels() {
    // GpuCache compares this count with the one it last uploaded. Writing later through a kept
    // reference goes unnoticed, so call this again for each change.
    ++m_Edits;
    return m_Pixels;
}

std::uint64_t Texture::NewId() {
    // Ids start at 1 and are not reused, so a new texture cannot be taken for a destroyed one in a
    // cache.
    static std::uint64_t last;
    return ++last;
}

}  // namespace ember
