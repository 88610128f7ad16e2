#include "platform/geometry/MeshBoolean.h"

#include "platform/geometry/Clipping.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

struct BooleanSettings {
    float tolerance = 1e-4f;
};

MeshRenderer& RendererOf(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.GetInChildren<MeshRenderer>(Inactive::Include);
    if (!renderer || !renderer->mesh)
        throw std::invalid_argument(object.path() + " has no mesh to cut, or to cut with");
    return *renderer;
}

/// Joins the first sub-meshes into one.
void Merge(std::vector<Mesh::Indices>& subMeshes, std::size_t count) {
    for (; count > 1; --count) {
        subMeshes[0].insert(subMeshes[0].end(), subMeshes[1].begin(), subMeshes[1].end());
        subMeshes.erase(subMeshes.begin() + 1);
    }
}

}  // namespace

float MeshBoolean::tolerance() {
    return World::Use<BooleanSettings>().tolerance;
}

void MeshBoolean::setTolerance(float tolerance) {
    World::Use<BooleanSettings>().tolerance = tolerance;
}

Ref<SceneObject> MeshBoolean::Perform() const {
    const MeshRenderer& source = RendererOf(*target);
    const MeshRenderer& cutter = RendererOf(*brush);
    const Transform& pose = source.transform();

    std::vector<Plane> planes =
        EnclosingPlanes(*cutter.mesh, glm::inverse(pose.matrix()) * cutter.transform().matrix());
    for (Plane& plane : planes)
        plane.offset += tolerance();
    const auto mesh = std::make_shared<Mesh>(SubtractConvex(*source.mesh, planes));
    if (!keepSubmeshes)
        Merge(mesh->subMeshes, mesh->subMeshes.size() - 1);

    std::vector<Asset<Material>> materials;
    for (std::size_t i = 0; i + 1 < mesh->subMeshes.size(); ++i)
        materials.push_back(source.sharedMaterial(std::min(i, source.materialCount() - 1)));
    materials.push_back(customMaterial ? customMaterial : source.sharedMaterial());

    const Ref<SceneObject> result = SceneObject::Create(target->name());
    result->setLayer(source.object().layer());
    result->transform().SetLocalPose(pose.position(), pose.rotation(), pose.worldScale());
    const Ref<MeshRenderer> renderer = result->Add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->castShadows = source.castShadows;
    renderer->receiveShadows = source.receiveShadows;
    renderer->setSharedMaterials(std::move(materials));

    if (hideInputs) {
        target->SetActive(false);
        brush->SetActive(false);
    }
    return result;
}

}  // namespace ember
