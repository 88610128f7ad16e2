/*
 * Deforms a mesh by blend shapes and bones. The bones are transforms below the object, found by
 * name or created, and bound again whenever the version of the mesh changes. Pose copies the
 * mesh's vertices, adds the blend shapes and then applies the bones; BakeMesh turns the result
 * into a mesh of its own. The bounds are estimated from the mesh at rest, without posing it.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/content/Fields.h"

namespace ember {
namespace {

constexpr float kFullWeight = 100;
/// How far a pose may reach beyond the mesh at rest, as a fraction of its longest side.
constexpr float kPoseReach = 0.4f;

// Searches depth first and returns the first match, so of two transforms with the same name the
// one met earlier wins. A destroyed child is skipped with all that is below it.
Transform* FindBelow(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.childList()) {
        if (child->destroyed())
            continue;
        if (child->object().name() == name)
            return child;
        if (Transform* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

/// From a bone's space to the root's. Local poses keep this sound while the root is scaled to nothing.
Mat4 RelativeMatrix(const Transform& bone, const Transform& root) {
    // A bone outside the root has no chain of local poses to follow, so this goes through world
    // space and needs a root matrix that can be inverted.
    if (!bone.IsChildOf(root))
        return glm::inverse(root.matrix()) * bone.matrix();
    Mat4 matrix(1);
    // Climbs from the bone and puts each parent's pose on the left: for a bone B under A under the
    // root, the result is A * B.
    for (const Transform* step = &bone; step != &root; step = &*step->parent())
        matrix = Compose(step->localPosition(), step->localRotation(), step->localScale()) * matrix;
    return matrix;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("blendWeights", &SkinnedMeshRenderer::blendWeights);
}
REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::OnCreate() {
    // Called for its side effect: the joints are there from the start and not only after the first
    // pose.
    bones();
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() const {
    // Versions of meshes start at 1, so 0 can stand for having no mesh. Both another mesh and
    // MarkChanged on this one lead to a new binding.
    const std::uint64_t version = mesh ? mesh->version() : 0;
    if (version == m_BoundVersion)
        return m_Bones;
    m_BoundVersion = version;
    m_Bones.clear();
    if (!mesh)
        return m_Bones;
    // Parents must come before their children, because m_Bones[bone.parent] has to be filled
    // already. The list keeps the order of mesh->bones, which the indices in the skin rely on. An
    // existing joint keeps its pose; only a created one is put at rest.
    for (const Bone& bone : mesh->bones) {
        Ref<Transform> joint = FindBelow(transform(), bone.name);
        if (!joint) {
            joint =
                SceneObject::Create(bone.name, bone.parent < 0 ? Ref(transform()) : m_Bones[bone.parent])->transform();
            joint->object().setLayer(object().layer());
            joint->SetLocalPose(bone.position, bone.rotation, Vec3(1));
        }
        m_Bones.push_back(joint);
    }
    return m_Bones;
}

Ref<Transform> SkinnedMeshRenderer::FindBone(std::string_view name) const {
    for (const Ref<Transform>& bone : bones()) {
        if (bone && bone->object().name() == name)
            return bone;
    }
    return {};
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::size_t index) const {
    return index < blendWeights.size() ? blendWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::size_t index, float weight) {
    // Grows the list as needed: index 3 on an empty list makes four entries, the first three being
    // 0.
    blendWeights.resize(std::max(blendWeights.size(), index + 1));
    blendWeights[index] = weight;
}

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    auto baked = std::make_shared<Mesh>();
    if (mesh) {
        baked->subMeshes = mesh->subMeshes;
        if (!Pose(baked->vertices))
            baked->vertices = mesh->vertices;
        // Pose leaves the normals as weighted sums, whose length is no longer 1. The baked mesh
        // gets no bones, skin or blend shapes, so it stays in this pose.
        for (Vertex& vertex : baked->vertices)
            vertex.normal = Normalized(vertex.normal);
    }
    return baked;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh || mesh->bones.empty())
        return Renderer::bounds();
    const Vec3 size = mesh->bounds().size();
    // The margin comes from the longest side and is the same in all directions: a mesh of 1 by 2
    // by 0.5 gets 0.8 on each side.
    const Vec3 reach(kPoseReach * std::max({size.x, size.y, size.z}));
    const Ref<Transform>& root = bones().front();
    // Follows the first bone, so that the box goes along when an animation carries the skeleton
    // away from the object. If that bone is gone, the object's own matrix serves.
    const Mat4 matrix = root ? root->matrix() * mesh->bones.front().bindPose : transform().matrix();
    return Bounds{mesh->bounds().min - reach, mesh->bounds().max + reach}.Transformed(matrix);
}

bool SkinnedMeshRenderer::Pose(std::vector<Vertex>& vertices) const {
    // Weights of 0 or less do not count. When this returns false, the vertices passed in are left
    // untouched.
    const bool blended = std::ranges::any_of(blendWeights, [](float weight) { return weight > 0; });
    if (!mesh || (mesh->skin.empty() && !blended))
        return false;
    vertices = mesh->vertices;
    // The shapes are offsets from the mesh at rest, so they must be added before the bones move
    // the vertices.
    ApplyBlendShapes(vertices);
    ApplyBones(vertices);
    return true;
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::vector<Vertex>& vertices) const {
    for (std::size_t index = 0; index < mesh->blendShapes.size(); ++index) {
        const BlendShape& shape = mesh->blendShapes[index];
        // A weight of 50 adds half of the shape; 150 counts as 100 and a negative weight as 0.
        const float share = Clamp01(GetBlendShapeWeight(index) / kFullWeight);
        if (share == 0)
            continue;
        for (std::size_t i = 0; i < shape.positions.size(); ++i)
            vertices[i].position += shape.positions[i] * share;
        for (std::size_t i = 0; i < shape.normals.size(); ++i)
            vertices[i].normal += shape.normals[i] * share;
    }
}

void SkinnedMeshRenderer::ApplyBones(std::vector<Vertex>& vertices) const {
    std::vector<Mat4> palette;
    // The bind pose takes a vertex into the bone's space at rest, and the bone's present pose
    // brings it back to the object's; for a bone at rest the two cancel out. The size of the
    // palette is the index of the current bone. A lost bone still gets an entry, the identity, or
    // the later indices would shift.
    for (const Ref<Transform>& bone : bones())
        palette.push_back(bone ? RelativeMatrix(*bone, transform()) * mesh->bones[palette.size()].bindPose : Mat4(1));

    for (std::size_t i = 0; i < mesh->skin.size(); ++i) {
        const BoneWeights& skin = mesh->skin[i];
        Vec3 position;
        Vec3 normal;
        for (std::size_t k = 0; k < skin.bones.size(); ++k) {
            // Unused entries are passed over before their bone index is looked up.
            if (skin.weights[k] == 0)
                continue;
            const Mat4& matrix = palette[skin.bones[k]];
            // The 3 by 3 part leaves out the translation, which belongs to positions but not to
            // normals.
            const glm::mat3 linear(matrix);
            position += (linear * vertices[i].position + Vec3(matrix[3])) * skin.weights[k];
            normal += linear * vertices[i].normal * skin.weights[k];
        }
        vertices[i].position = position;
        vertices[i].normal = normal;
    }
}

}  // namespace ember
