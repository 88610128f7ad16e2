/*
 * Holds gravity and the masks that decide which layers meet.
 */
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"

#include <array>

namespace ember {

class Node;
struct ReadScope;

/// What assets/physics.yaml says.
struct PhysicsSettings {
    Vec3 gravity;
    std::array<LayerMask, 32> meets;  ///< By layer.
    LayerMask withoutTriggers;

    // Both masks must agree, so one that leaves the other layer out keeps them apart. Indices run
    // from 0 to 31.
    bool Meet(int layerA, int layerB) const { return meets[layerA].Contains(layerB) && meets[layerB].Contains(layerA); }

    void Read(const Node& node, const ReadScope& scope);
};

}  // namespace ember
