/*
 * Holds GPU copies of meshes, poses and textures and brings them up to date when they are asked
 * for. Each request finds or makes an entry, compares its version or edit count with the source,
 * uploads if they differ, and stamps the entry with the current picture number. EndPicture()
 * advances that number and now and then drops entries whose stamp is old.
 */
#include "platform/render/gl/GpuCache.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Event.h"

namespace ember::gl {
namespace {

/// What has not been drawn for this many pictures is dropped.
constexpr int kPicturesKept = 600;
/// Rasterising takes long, so unused SVGs stay while all of them fit in this.
constexpr std::size_t kSvgBytesKept = std::size_t{16} << 20;
/// An SVG in the world is rasterised about this large.
constexpr float kWorldSide = 256;

void Store(GpuMesh& gpu, const Mesh& mesh, const std::vector<Vertex>& vertices, GLenum usage) {
    // Vertices go up on every call, but layout and indices only when the mesh's version changes,
    // so a posed mesh streams just its vertices. The buffer stays bound for the SetAttribute()
    // calls below.
    Upload(GL_ARRAY_BUFFER, gpu.vertices, vertices, usage);
    if (std::exchange(gpu.version, mesh.version()) == mesh.version())
        return;
    glBindVertexArray(gpu.layout);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 2, sizeof(Vertex), offsetof(Vertex, glow));

    // Sub-meshes share one index buffer: with 6 and 3 indices their spans are {0, 6} and {6, 3}.
    Mesh::Indices all;
    gpu.subMeshes.clear();
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        gpu.subMeshes.push_back({all.size(), indices.size()});
        all.insert(all.end(), indices.begin(), indices.end());
    }
    // The vertex array records this binding, so gpu.layout must still be bound here.
    Upload(GL_ELEMENT_ARRAY_BUFFER, gpu.indices, all, GL_STATIC_DRAW);
}

void Premultiply(Pixels& pixels) {
    // Needs four channels. Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727
    // / 255, which is 100.
    for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels.bytes[channel] = std::uint8_t((pixels.bytes[channel] * pixels.bytes[i + 3] + 127) / 255);
    }
}

// Not glGenerateMipmap: a software rasteriser stops for it, and compiles shaders.
Pixels Halved(const Pixels& from) {
    Pixels half{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
    half.bytes.resize(std::size_t(half.width) * half.height * 4);
    const std::ptrdiff_t row = std::ptrdiff_t{from.width} * 4;
    // A side of one pixel has no neighbour, so a zero offset averages the pixel with itself
    // instead of reading past the end. An odd side loses its last pixel: 5 columns become 2, made
    // from the first 4.
    const std::ptrdiff_t right = from.width > 1 ? 4 : 0;
    const std::ptrdiff_t up = from.height > 1 ? row : 0;
    std::uint8_t* to = half.bytes.data();
    for (std::ptrdiff_t y = 0; y < half.height; ++y) {
        for (std::ptrdiff_t x = 0; x < half.width; ++x) {
            const std::uint8_t* pixel = from.bytes.data() + 2 * y * row + 8 * x;
            for (const std::uint8_t* at = pixel; at < pixel + 4; ++at)
                *to++ = std::uint8_t((at[0] + at[right] + at[up] + at[up + right] + 2) / 4);
        }
    }
    return half;
}

void StoreLevel(int level, const Pixels& pixels) {
    const bool field = pixels.channels == 1;
    // Rows are tightly packed, and a one-channel row need not be a multiple of GL's default of
    // four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, field ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
                 field ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

/// Answers the size in bytes.
std::size_t StoreColors(Pixels pixels, bool mipmaps) {
    const std::size_t bytes = pixels.bytes.size();
    // Comes before the halving, so that the colour of transparent pixels does not bleed into
    // smaller levels.
    Premultiply(pixels);
    StoreLevel(0, pixels);
    // Goes down to 1 by 1, because GL wants the whole chain: 256 by 64 gets eight further levels.
    for (int level = 1; mipmaps && std::max(pixels.width, pixels.height) > 1; ++level) {
        pixels = Halved(pixels);
        StoreLevel(level, pixels);
    }
    return bytes;
}

/// A power of two, so that a picture that grows is rasterised only a few times.
float RasterScale(float pixelsPerUnit) {
    constexpr float kSlack = 0.1f;
    // The slack lets a picture be stretched slightly before it moves up a step: 2.1 pixels a unit
    // still gives 2, while 3 gives 4. The result stays between 1/8 and 16.
    return std::exp2(std::clamp(std::ceil(std::log2(pixelsPerUnit) - kSlack), -3.0f, 4.0f));
}

}  // namespace

const GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
    // The key is an address, so another mesh that later lands there is told apart only by its
    // version. The reference returned holds until EndPicture() drops the entry.
    GpuMesh& gpu = m_Meshes[&mesh];
    if (gpu.version != mesh.version())
        Store(gpu, mesh, mesh.vertices, GL_STATIC_DRAW);
    gpu.lastUsed = m_Picture;
    return gpu;
}

const GpuMesh& GpuCache::MeshFor(const Renderer& renderer) {
    const auto posed = m_Poses.find(&renderer);
    // A renderer that was already posed in this picture is not posed again.
    if (posed != m_Poses.end() && posed->second.lastUsed == m_Picture)
        return posed->second;
    if (!renderer.Pose(m_Posed))
        return MeshFor(*renderer.mesh);
    GpuMesh& gpu = m_Poses[&renderer];
    Store(gpu, *renderer.mesh, m_Posed, GL_STREAM_DRAW);
    gpu.lastUsed = m_Picture;
    return gpu;
}

void GpuCache::BindTexture(const Texture& texture, float pixelsPerUnit, bool repeat) {
    // Zero stands for an SVG with mipmaps, or for plain pixels. Otherwise the texture's detail
    // caps the step: 3 pixels a unit asks for 4, but a detail of 2 makes it 2.
    const float scale =
        texture.scalable() && pixelsPerUnit > 0 ? std::min(RasterScale(pixelsPerUnit), texture.detail()) : 0;
    // Wrapping is a setting of the GL texture, so repeated and clamped uses need separate copies.
    GpuTexture& gpu = m_Textures[{texture.id(), scale, repeat}];
    gpu.lastUsed = m_Picture;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // A new entry holds -1, which no fresh texture's count equals, so its first use uploads. The
    // count is stored before the work, so an SVG that fails to draw is not tried again at the next
    // bind.
    if (std::exchange(gpu.edits, texture.edits()) == texture.edits())
        return;

    const bool mipmaps = texture.scalable() && scale == 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.scalable()) {
        // A 64 by 32 SVG gets 4 pixels a unit, making 256 by 128; a tiny one stops at its detail.
        const float worldScale = std::min(kWorldSide / std::max(texture.size().x, texture.size().y), texture.detail());
        Guard([&] { gpu.svgBytes = StoreColors(texture.Rasterize(mipmaps ? worldScale : scale), mipmaps); });
    } else if (texture.pixels().channels == 1) {
        StoreLevel(0, texture.pixels());
    } else {
        StoreColors(texture.pixels(), false);
    }
}

void GpuCache::EndPicture() {
    // Sweeps run once in 600 pictures, so an entry outlives its limit by a while: last used in
    // picture 599 it goes at 1200, in picture 600 at 1800.
    if (++m_Picture % kPicturesKept != 0)
        return;
    const auto stale = [this](const auto& entry) { return m_Picture - entry.second.lastUsed > kPicturesKept; };
    std::erase_if(m_Meshes, stale);
    std::erase_if(m_Poses, stale);

    std::size_t svgBytes = 0;
    for (const auto& [key, texture] : m_Textures)
        svgBytes += texture.svgBytes;
    // The total is not lowered during the sweep, so once it is over the limit every stale SVG
    // goes.
    std::erase_if(m_Textures, [&](const auto& entry) {
        return stale(entry) && (entry.second.svgBytes == 0 || svgBytes > kSvgBytesKept);
    });
}

}  // namespace ember::gl
