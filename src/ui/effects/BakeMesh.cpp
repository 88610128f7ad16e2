/*
 * Copies the skinned renderer's current pose into a mesh named after its object, and shows it
 * through this object's MeshRenderer, added if absent. The renderer must be set.
 */
#include "ui/effects/BakeMesh.h"

#include "platform/content/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ember {

void BakeMesh::Describe(Fields<BakeMesh>& fields) {
    fields.Add("renderer", &BakeMesh::renderer);
    fields.Handler("BakeSkin", &BakeMesh::BakeSkin);
}
REGISTER_COMPONENT(BakeMesh);

void BakeMesh::BakeSkin() {
    const Asset<Mesh> baked = renderer->BakeMesh();
    baked->name = renderer->object().name();
    GetOrAdd<MeshRenderer>()->mesh = baked;
}

}  // namespace ember
