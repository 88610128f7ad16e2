#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/SceneObject.h"

namespace ember {

class Material;

/// Cuts the shape of one object out of another. The target's mesh is made of closed parts; the brush counts as its
/// convex hull. Each is the first MeshRenderer on or below its object, active or not.
class MeshBoolean {
public:
    enum class Operation { Subtract };

    Operation operation = Operation::Subtract;
    Ref<SceneObject> target;
    Ref<SceneObject> brush;
    Asset<Material> customMaterial;  ///< For the cut faces. When unset, they have the target's.
    bool hideInputs = false;
    bool keepSubmeshes = true;  ///< When off, all that is left of the target has its first material.

    /// A point this near to a face of the brush counts as lying on it. It holds for all operations.
    static float tolerance();
    static void setTolerance(float tolerance);

    /// A new root object, standing where the target stands, that shows what is left.
    Ref<SceneObject> Perform() const;
};

}  // namespace ember
