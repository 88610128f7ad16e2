/*
 * Gives each state of a mesh a version number of its own and measures bounds and triangles on
 * demand. The version and the cached box sit together in the mutable m_Derived, so MarkChanged
 * renews both; an edit made without it leaves the old box in use.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace ember {
namespace {

std::uint64_t NewVersion() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace

Mesh::Derived::Derived() : version(NewVersion()) {}

// Takes nothing from the right-hand side: the assigned mesh gets a fresh version and measures its
// box again.
Mesh::Derived& Mesh::Derived::operator=(const Derived&) {
    version = NewVersion();
    bounds.reset();
    return *this;
}

const Bounds& Mesh::bounds() const {
    std::optional<Bounds>& box = m_Derived.bounds;
    if (!box) {
        // Starting from the first vertex keeps the origin out of the box unless the mesh reaches
        // it.
        box = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices)
            box->Include(vertex.position);
    }
    return *box;
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const Indices& indices : subMeshes)
        count += indices.size() / 3;
    return count;
}

}  // namespace ember
