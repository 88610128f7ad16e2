#pragma once

#include "platform/scene/Ref.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <memory>

namespace ember {

class Collider;
class ShapeProxy;

/// Two colliders that are near each other and may meet. Lists may hold it after it has been parted.
struct Pair {
    ShapeProxy* a;  ///< The older. Both are null once the pair is parted.
    ShapeProxy* b;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    std::pair<std::uint64_t, std::uint64_t> order;
    bool solid;                     ///< It hits; otherwise it touches.
    bool met = false;               ///< A begin has been reported, and no end.
    bool watched = false;           ///< It is on the list of touches to look at in the next step.
    bool moved = false;             ///< Since it was last tested.
    std::uint64_t contactStep = 0;  ///< When the manifold was last brought up to date.
    std::unique_ptr<btPersistentManifold> manifold;

    bool parted() const { return !a; }
    ShapeProxy& Other(const ShapeProxy& one) const { return &one == a ? *b : *a; }
};

using PairPtr = std::shared_ptr<Pair>;

}  // namespace ember
