#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Handle.h"

#include <map>
#include <unordered_map>

namespace ember {
class Renderer;
}

namespace ember::gl {

struct GpuMesh {
    struct Span {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    std::vector<Span> subMeshes;
    std::uint64_t version = 0;
    int lastUsed = 0;
};

/// The GPU's copies of meshes and textures: made when first drawn, dropped when long unused.
class GpuCache {
public:
    const GpuMesh& MeshFor(const Mesh& mesh);
    /// The renderer's mesh as it is posed in this picture.
    const GpuMesh& MeshFor(const Renderer& renderer);
    /// With no `pixelsPerUnit` the texture has mipmaps.
    void BindTexture(const Texture& texture, float pixelsPerUnit, bool repeat);
    void EndPicture();

private:
    struct GpuTexture {
        TextureName name;
        std::size_t svgBytes = 0;
        int edits = -1;
        int lastUsed = 0;
    };

    std::unordered_map<const Mesh*, GpuMesh> m_Meshes;
    std::unordered_map<const Renderer*, GpuMesh> m_Poses;
    std::map<std::tuple<std::uint64_t, float, bool>, GpuTexture> m_Textures;
    std::vector<Vertex> m_Posed;
    int m_Picture = 1;
};

}  // namespace ember::gl
