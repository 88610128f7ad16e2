#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ember {

class Mesh;

struct CollisionMesh {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;  ///< Three a triangle.

    static CollisionMesh Of(const Mesh& mesh);
};

/// A collider's form in its object's space, before scaling.
struct ColliderShape {
    enum class Kind { None, Box, Capsule, Hull, Triangles };

    Kind kind = Kind::None;
    Vec3 center;
    Vec3 size;         ///< Of a box.
    float radius = 0;  ///< Of a capsule. One of no height is a sphere.
    float height = 0;
    int axis = 1;
    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace ember
