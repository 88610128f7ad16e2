#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace ember {

/// Shows a mesh at its object while it is enabled. Sub-mesh n takes material n, or the last one; with no material
/// at all it is plainly lit and shows its vertex colours.
class Renderer : public Component {
public:
    Asset<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< Among transparent things, a higher one is drawn later, whatever its distance.

    static void Describe(Fields<Renderer>& fields);

    /// The material as others may use it too. Never empty.
    const Asset<Material>& sharedMaterial(std::size_t index = 0) const;
    void setSharedMaterial(Asset<Material> material);
    std::vector<Asset<Material>> sharedMaterials() const;
    void setSharedMaterials(std::vector<Asset<Material>> materials);
    /// This renderer's own copy, made on first use: changing it changes nothing else.
    Material& material(std::size_t index = 0);
    std::size_t materialCount() const { return 1 + m_MoreMaterials.size(); }

    /// A box in world space around all that it shows.
    virtual Bounds bounds() const;
    /// The vertices as they are posed now, in the object's space. False when they are the mesh's own.
    virtual bool Pose(std::vector<Vertex>& /*vertices*/) const { return false; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class RenderScene;

    Asset<Material> m_Material;
    std::vector<Asset<Material>> m_MoreMaterials;
    std::size_t m_SceneIndex = 0;
};

}  // namespace ember
