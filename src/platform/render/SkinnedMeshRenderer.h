#pragma once

#include "platform/render/Renderer.h"

namespace ember {

/// A mesh that bones and blend shapes bend. Each bone of the mesh is the object of that name below this one; those
/// that are missing are made, at rest, on creation or on the first call of bones().
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<float> blendWeights;

    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// In the order of the mesh's bones.
    const std::vector<Ref<Transform>>& bones() const;
    /// Empty when the mesh has no such bone.
    Ref<Transform> FindBone(std::string_view name) const;

    /// 0 to 100. A weight beyond that is kept, and shows as the nearer end.
    float GetBlendShapeWeight(std::size_t index) const;
    void SetBlendShapeWeight(std::size_t index, float weight);

    /// A new rigid mesh of the present pose, in this object's space.
    Asset<Mesh> BakeMesh() const;

    Bounds bounds() const override;
    bool Pose(std::vector<Vertex>& vertices) const override;

private:
    void OnCreate() override;
    void ApplyBlendShapes(std::vector<Vertex>& vertices) const;
    void ApplyBones(std::vector<Vertex>& vertices) const;

    mutable std::vector<Ref<Transform>> m_Bones;
    mutable std::uint64_t m_BoundVersion = 0;  ///< Of the mesh whose bones m_Bones holds.
};

}  // namespace ember
