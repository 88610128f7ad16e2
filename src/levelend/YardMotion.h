#pragma once

#include "platform/scene/Component.h"

// The small motions that the things of the level-end area share.
namespace ember {

class QTransformAnim;
class RigidBody;

/// Shows an object and grows it from almost nothing to scale 1, in 0.2 s.
void PopIn(QTransformAnim& anim, Transform& target);
/// Shrinks it to almost nothing in 0.2 s. It stays active.
void PopOut(QTransformAnim& anim, Transform& target, Action onEnd = {});
/// Throws an item to a world position, over a high point halfway.
void Toss(QTransformAnim& anim, Transform& item, const Vec3& target, float time, Action onEnd);

/// The size of an impulse or a torque on a brick that is thrown.
float RandomBrickPush();
/// Frees a brick of a collapsing wall, and throws it away from a point. It meets only the ground from then on.
void ThrowBrick(RigidBody& brick, const Transform& wall, const Vec3& from, float lifeTime);

/// The tween tool in `cache`, added to the owner's object with a linear curve on first use.
QTransformAnim& LinearAnim(const Component& owner, Ref<QTransformAnim>& cache);

/// A random multiple of 0.01 from `low` up to, but not including, `high`. Throws when there is none.
float RandomHundredth(float low, float high);
Vec3 RandomPointIn(const Vec3& low, const Vec3& high);

}  // namespace ember
