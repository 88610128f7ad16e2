#pragma once

#include "platform/physics/Collider.h"

namespace ember {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query finds triggers.
enum class Triggers { Include, Skip };

/// Queries see the transforms as they are now, not as the last step left them.
namespace Physics {

Vec3 gravity();

/// The nearest collider along a ray. A convex one that holds the origin is passed over.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
/// The colliders that reach into a volume, the longest active first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation = {},
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace ember
