#pragma once

#include "platform/scene/Component.h"

namespace ember {

class SkinnedMeshRenderer;

/// Freezes the pose of a skinned mesh into a rigid one on this object.
class BakeMesh : public Component {
public:
    Ref<SkinnedMeshRenderer> renderer;

    static void Describe(Fields<BakeMesh>& fields);

    void BakeSkin();
};

}  // namespace ember
