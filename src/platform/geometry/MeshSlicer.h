#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

class SkinnedMeshRenderer;

/// The two halves of a cut: new root objects, each with a dynamic RigidBody, that meet only the ground.
struct SliceResult {
    Ref<SceneObject> negative;
    Ref<SceneObject> positive;  ///< The side that the plane's normal points to.
};

/// Cuts a character in two, as it is posed, when a blade touches a collider on this object. It does so once.
class MeshSlicer : public Component {
public:
    Ref<SkinnedMeshRenderer> body;  ///< Hidden by the cut. When unset, the nearest on, below or beside this object.
    std::string bladeTag = "Blade";
    Vec3 planePoint{0, 0.9f, 0};  ///< The plane is in this object's space.
    Vec3 planeNormal{-0.35f, 1, 0};
    Color capColor = Color::FromRgb(0xFFD27A);
    float halfMass = 3;
    Event<const SliceResult&> sliced;

    static void Describe(Fields<MeshSlicer>& fields);

    /// Cuts now. A plane that misses the body is moved to its middle.
    void Slice();

private:
    void OnTouchBegin(Collider& other) override;

    bool m_Sliced = false;
};

}  // namespace ember
