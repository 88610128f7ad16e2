/*
 * Answers ray and overlap queries about the scene as it is now. A query checks its input, brings
 * the PhysicsWorld up to date, takes candidates from the broadphase, drops those that the mask or
 * the trigger choice rules out, and leaves the rest to the narrowphase. An overlap builds a
 * temporary Volume to test with; a ray keeps its nearest entry.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeProxy.h"

namespace ember::Physics {
namespace {

constexpr float kLongestRay = 1e4f;

const Broadphase& CurrentShapes() {
    PhysicsWorld& world = World::Use<PhysicsWorld>();
    // Without this, shapes still waiting in the queue would be searched as they were before their
    // change.
    world.Sync();
    return world.broadphase();
}

bool IsWanted(const Collider& collider, LayerMask mask, Triggers triggers) {
    return collider.running() && mask.Contains(collider.object().layer()) &&
           (triggers == Triggers::Include || !collider.isTrigger());
}

std::vector<Ref<Collider>> OverlapShape(const ColliderShape& shape, const Quat& rotation, LayerMask mask,
                                        Triggers triggers) {
    std::vector<Ref<Collider>> found;
    Volume volume;
    volume.Build(shape, Vec3(1));
    if (volume.kind() == Volume::Kind::None || !IsUsable(shape.center, rotation))
        return found;
    volume.Place(ToBullet(shape.center, rotation));
    for (const ShapeProxy* near : CurrentShapes().Near(volume.box())) {
        if (IsWanted(near->collider(), mask, triggers) && Overlap(volume, near->volume()))
            found.emplace_back(near->collider());
    }
    return found;
}

}  // namespace

Vec3 gravity() {
    return World::Use<PhysicsWorld>().settings().gravity;
}

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
    const Vec3 unit = Normalized(direction);
    // The negated comparison refuses a NaN distance as well. An infinite one passes and is cut to
    // kLongestRay below.
    if (!IsUsable(origin) || !IsUsable(unit) || unit == Vec3() || !(maxDistance > kTinyLength))
        return {};
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);

    std::optional<RaycastHit> nearest;
    for (const ShapeProxy* shape : CurrentShapes().Along(from, to)) {
        if (!IsWanted(shape->collider(), mask, triggers))
            continue;
        const std::optional<RayEntry> entry = CastRay(shape->volume(), from, to);
        if (!entry)
            continue;
        // The fraction is of the shortened ray: 0.2 of a length of 50 is a distance of 10.
        const float distance = entry->fraction * length;
        // Of two equally near colliders the first one found stays.
        if (!nearest || distance < nearest->distance)
            nearest = RaycastHit{shape->collider(), origin + unit * distance, FromBullet(entry->normal), distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers) {
    // The height stays 0, which makes the capsule a sphere.
    return OverlapShape({.kind = Volume::Kind::Capsule, .center = center, .radius = radius}, {}, mask, triggers);
}

std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation, LayerMask mask,
                                      Triggers triggers) {
    return OverlapShape({.kind = Volume::Kind::Box, .center = center, .size = size}, rotation, mask, triggers);
}

}  // namespace ember::Physics
