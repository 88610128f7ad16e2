#pragma once

#include "platform/content/Asset.h"
#include "platform/physics/Collider.h"

namespace ember {

class Mesh;

/// A mesh's convex hull, or its very triangles. On a dynamic body it is always the hull.
/// With no mesh of its own it takes that of the renderer on its object.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    void setConvex(bool convex);

    ColliderShape shape() const override;

private:
    Asset<Mesh> m_Mesh;
    bool m_Convex = true;
    mutable std::shared_ptr<const CollisionMesh> m_Triangles;
};

}  // namespace ember
