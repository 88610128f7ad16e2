/*
 * Cuts a posed character along a plane and leaves two loose halves in its place. A touch by an
 * object with the blade's tag leads to Slice, which bakes the skinned pose into a plain mesh,
 * splits it and makes an object with a collider and a rigid body from each side. The baked
 * vertices, the plane and the halves share one frame, with the world's axes and the renderer's
 * position as origin, and the arithmetic holds only as long as they all stay in it.
 */
#include "platform/geometry/MeshSlicer.h"

#include "platform/content/Fields.h"
#include "platform/geometry/Clipping.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ember {
namespace {

/// A half rolls to a stop instead of rocking on its round side.
constexpr float kHalfAngularDrag = 1.5f;
/// Radians a second, with which the halves tumble apart.
constexpr float kTumble = 7;

/// The pose as it is now, along the world's axes and at its size there, around the renderer's position.
Asset<Mesh> BakeAlongWorldAxes(const SkinnedMeshRenderer& renderer) {
    Asset<Mesh> mesh = renderer.BakeMesh();
    const glm::mat3 matrix(renderer.transform().matrix());
    const Quat rotation = renderer.transform().rotation();
    for (Vertex& vertex : mesh->vertices) {
        vertex.position = matrix * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    mesh->MarkChanged();
    return mesh;
}

// A vertex at height 0 counts as below, so a mesh that touches the plane only from beneath does
// not pass through it. Neither does an empty mesh.
bool PassesThrough(const Plane& plane, const Mesh& mesh) {
    const auto isAbove = [&](const Vertex& vertex) { return plane.Height(vertex.position) > 0; };
    return std::ranges::any_of(mesh.vertices, isAbove) && !std::ranges::all_of(mesh.vertices, isAbove);
}

Ref<SceneObject> MakeHalf(std::string name, Mesh mesh, const Renderer& body, float mass) {
    // The origin moves to the middle of the half, and the object's position takes up the same
    // offset, so nothing shifts on screen. The half needs no rotation because its vertices already
    // lie along the world's axes.
    const Vec3 middle = mesh.bounds().center();
    for (Vertex& vertex : mesh.vertices)
        vertex.position -= middle;
    mesh.MarkChanged();

    const Ref<SceneObject> half = SceneObject::Create(std::move(name));
    half->setLayer(Layers::Index("Ignore Raycast"));
    half->transform().setPosition(body.transform().position() + middle);
    const Ref<MeshRenderer> renderer = half->Add<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer->setSharedMaterials(body.sharedMaterials());
    half->Add<MeshCollider>();
    const Ref<RigidBody> rigidBody = half->Add<RigidBody>();
    rigidBody->setMass(mass);
    rigidBody->angularDrag = kHalfAngularDrag;
    return half;
}

}  // namespace

REGISTER_COMPONENT(MeshSlicer);

void MeshSlicer::Describe(Fields<MeshSlicer>& fields) {
    fields.Add("body", &MeshSlicer::body);
    fields.Add("bladeTag", &MeshSlicer::bladeTag);
    fields.Add("planePoint", &MeshSlicer::planePoint);
    fields.Add("planeNormal", &MeshSlicer::planeNormal);
    fields.Add("capColor", &MeshSlicer::capColor);
    fields.Add("halfMass", &MeshSlicer::halfMass);
    fields.Check([](const MeshSlicer& slicer) -> std::string {
        return Length(slicer.planeNormal) > kTinyLength ? "" : "planeNormal has no direction";
    });
}

void MeshSlicer::OnTouchBegin(Collider& other) {
    if (other.object().tag() == bladeTag)
        Slice();
}

void MeshSlicer::Slice() {
    if (m_Sliced)
        return;
    CachedInChildren(body);
    // Searching from the parent reaches the objects beside this one.
    if (const Ref<Transform> parent = transform().parent(); parent && !body)
        body = parent->GetInChildren<SkinnedMeshRenderer>();
    if (!body || !body->mesh)
        return;
    // Set only once there is a mesh to cut, so a call that found no body does not use up the
    // single cut.
    m_Sliced = true;

    const Asset<Mesh> posed = BakeAlongWorldAxes(*body);
    Plane plane{transform().rotation() * Normalized(planeNormal)};
    // Measured from the renderer's position, as the baked vertices are. With a normal straight up,
    // a plane point at height 0.9 and a renderer at 0.2, the offset is 0.7.
    plane.offset = Dot(plane.normal, transform().TransformPoint(planePoint) - body->transform().position());
    if (!PassesThrough(plane, *posed))
        plane.offset = Dot(plane.normal, posed->bounds().center());
    MeshHalves halves = SplitMesh(*posed, plane, capColor);

    const SliceResult result{MakeHalf("NegativeHalf", std::move(halves.below), *body, halfMass),
                             MakeHalf("PositiveHalf", std::move(halves.above), *body, halfMass)};
    // Both vectors have a length of about 1, so each half turns at about 7 radians a second,
    // around a different axis.
    result.negative->Get<RigidBody>()->setAngularVelocity(Vec3{0.8f, 0.3f, -0.5f} * kTumble);
    result.positive->Get<RigidBody>()->setAngularVelocity(Vec3{0.7f, -0.4f, 0.6f} * kTumble);
    for (const Ref<Renderer>& shown : body->GetAllInChildren<Renderer>())
        shown->setEnabled(false);
    sliced.Raise(result);
}

}  // namespace ember
