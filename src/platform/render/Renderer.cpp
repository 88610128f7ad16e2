/*
 * Finds the material for each sub-mesh and keeps the renderer listed in the RenderScene from
 * activation to deactivation. Material 0 has a field of its own and the rest are in
 * m_MoreMaterials, so material n sits there at n - 1. An empty slot is read as the scene's default
 * material.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Fields.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/World.h"

namespace ember {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("mesh", &Renderer::mesh);
    fields.Add("material", &Renderer::m_Material);
    fields.Add("moreMaterials", &Renderer::m_MoreMaterials);
    fields.Add("castShadows", &Renderer::castShadows);
    fields.Add("receiveShadows", &Renderer::receiveShadows);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
}

// An index past the end takes the last slot: with two more materials, index 5 becomes 2 and reads
// m_MoreMaterials[1].
const Asset<Material>& Renderer::sharedMaterial(std::size_t index) const {
    index = std::min(index, m_MoreMaterials.size());
    const Asset<Material>& set = index == 0 ? m_Material : m_MoreMaterials[index - 1];
    return set ? set : World::Use<RenderScene>().defaultMaterial;
}

void Renderer::setSharedMaterial(Asset<Material> material) {
    m_Material = std::move(material);
}

std::vector<Asset<Material>> Renderer::sharedMaterials() const {
    std::vector<Asset<Material>> materials;
    for (std::size_t i = 0; i < materialCount(); ++i)
        materials.push_back(sharedMaterial(i));
    return materials;
}

void Renderer::setSharedMaterials(std::vector<Asset<Material>> materials) {
    // An empty list becomes a single empty slot, as the first material always has its place.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    m_Material = materials.front();
    m_MoreMaterials.assign(materials.begin() + 1, materials.end());
}

Material& Renderer::material(std::size_t index) {
    Asset<Material>& slot = index == 0 ? m_Material : m_MoreMaterials.at(index - 1);
    // A count of 1 means that only this slot holds the material, so it may be changed in place. An
    // empty slot counts 0 and receives a copy of the default. Unlike sharedMaterial, an index past
    // the last slot throws.
    if (slot.use_count() != 1)
        slot = std::make_shared<Material>(*sharedMaterial(index));
    return *slot;
}

Bounds Renderer::bounds() const {
    return (mesh ? mesh->bounds() : Bounds{}).Transformed(transform().matrix());
}

void Renderer::OnActivate() {
    World::Use<RenderScene>().Add(*this);
}

void Renderer::OnDeactivate() {
    World::Use<RenderScene>().Remove(*this);
}

}  // namespace ember
