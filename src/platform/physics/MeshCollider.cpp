/*
 * Makes a collider's shape from mesh triangles, copied on first use and shared by the shapes
 * returned after that. Hull and triangles use the same copy.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"

namespace ember {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("mesh", &MeshCollider::m_Mesh);
    fields.Add("convex", &MeshCollider::m_Convex);
}

void MeshCollider::setConvex(bool convex) {
    m_Convex = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    if (!m_Triangles) {
        const Ref<Renderer> renderer = Get<Renderer>();
        const Asset<Mesh> source = m_Mesh || !renderer ? m_Mesh : renderer->mesh;
        // With no mesh to be had the kind is None, and nothing is cached, so a later call looks
        // again.
        if (!source)
            return {};
        m_Triangles = std::make_shared<CollisionMesh>(CollisionMesh::Of(*source));
    }
    return {.kind = m_Convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Triangles, .mesh = m_Triangles};
}

}  // namespace ember
