/*
 * Flattens a render mesh into positions and one index list for collision.
 */
#include "platform/physics/ColliderShape.h"

#include "platform/render/Mesh.h"

namespace ember {

CollisionMesh CollisionMesh::Of(const Mesh& mesh) {
    CollisionMesh triangles;
    triangles.positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        triangles.positions.push_back(vertex.position);
    // No offset is added, since all submeshes index the same vertex list.
    for (const Mesh::Indices& indices : mesh.subMeshes)
        triangles.indices.insert(triangles.indices.end(), indices.begin(), indices.end());
    return triangles;
}

}  // namespace ember
