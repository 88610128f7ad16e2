#pragma once

#include "platform/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btDiscreteCollisionDetectorInterface.h>

#include <optional>

// The exact tests between two volumes, of which at most one is made of triangles.
namespace ember {

/// Volumes this near already have contact points, so that the solver stops them as they meet.
inline constexpr float kContactReach = 0.02f;

/// Takes points on b, with normals that point from b to a and a distance that is negative inside.
using ContactSink = btDiscreteCollisionDetectorInterface::Result;

bool Overlap(const Volume& a, const Volume& b);
void FindContacts(const Volume& a, const Volume& b, ContactSink& sink);

struct RayEntry {
    float fraction;  ///< Of the way from the ray's start to its end.
    btVector3 normal;
};

std::optional<RayEntry> CastRay(const Volume& volume, const btVector3& from, const btVector3& to);

}  // namespace ember
