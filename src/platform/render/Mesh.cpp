#include "platform/render/Mesh.h"

#include <atomic>

namespace ember {

const Bounds& Mesh::bounds() const {
    if (!m_Measured) {
        m_Bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices)
            m_Bounds.Include(vertex.position);
        m_Measured = true;
    }
    return m_Bounds;
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const Indices& indices : subMeshes)
        count += indices.size() / 3;
    return count;
}

std::uint64_t Mesh::NewVersion() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace ember
