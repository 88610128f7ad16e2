/*
 * Shows the nail's size and, at its death, turns the nail and pliers into loose physics bodies. An
 * animated change takes two steps on the nail, past the target and then back to it, while the
 * pliers go to their own, gentler scale in one. A change before the game has started is applied
 * directly, without sound.
 */
#include "level/player/NailSizeController.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/track/StayObj.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kOvershoot = 1.8f;
constexpr float kOvershootTime = 0.13f;
constexpr float kSettleTime = 0.15f;
constexpr float kThinnestOvershoot = 0.1f;

/// The pliers grow much more slowly than the nail, and hardly get longer.
Vec3 PliersScale(float radius) {
    // A radius of 3 gives a width of 1 + 2 * 0.25 = 1.5 and a length held at 1.1. A radius of 0.5
    // gives a width of 0.7 and a length of 1.
    const float width = radius <= 1 ? std::max(radius, 0.7f) : 1 + (radius - 1) * 0.25f;
    return {width, width, std::clamp(width, 1.0f, 1.1f)};
}

/// A big loss must not swing through zero and turn the nail inside out.
Vec3 OvershootScale(const Vec3& current, const Vec3& target) {
    // Growing from 1 to 2 swings out to 2.8. Shrinking from 3 to 1 would reach -0.6, which the
    // loop below raises to 0.1.
    Vec3 scale = LerpUnclamped(current, target, kOvershoot);
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = std::max(scale[axis], kThinnestOvershoot);
    return scale;
}

// Frees a part from the player and hands it to physics. The part must have a collider of the given
// shape and a rigid body, on itself or below, as neither is checked.
template <class Shape>
void Drop(Transform& part, Ref<Transform> world) {
    part.SetParent(world);
    // A trigger collider would fall through the ground instead of landing on it.
    part.GetInChildren<Shape>()->setIsTrigger(false);
    const Ref<RigidBody> body = part.GetInChildren<RigidBody>();
    body->setIsKinematic(false);
    body->Add<StayObj>();
}

}  // namespace

void NailSizeController::Describe(Fields<NailSizeController>& fields) {
    fields.Require("nail", &NailSizeController::nail);
    fields.Require("pliers", &NailSizeController::pliers);
}
REGISTER_COMPONENT(NailSizeController);

void NailSizeController::OnCreate() {
    m_Player = GetInParents<Player>();
}

void NailSizeController::UpdateSize(float size, float sizeZ, bool anim) {
    const Vec3 target{size, size, sizeZ};
    if (!anim || !mBattleController()->GameStarted()) {
        nail->setLocalScale(target);
        pliers->setLocalScale(PliersScale(size));
        return;
    }

    const Vec3 current = nail->localScale();
    // A change may arrive while the last one is still swinging. The new one takes over from the
    // scale shown at that moment, which was read above.
    TransformAnim().StopAllAnim();
    m_InScaleAnim = true;
    // Runs when the overshoot has finished, and brings the nail back to the exact target.
    const Action settle = Bind([this, target] {
        m_InScaleAnim = false;
        TransformAnim().ScaleTo(nail, target, kSettleTime);
    });
    TransformAnim().ScaleTo(nail, OvershootScale(current, target), kOvershootTime, settle);
    mBattleController()->transformAnim().ScaleTo(pliers, PliersScale(size), kSettleTime);

    // Growth in either direction is enough for the sound, even if the other one shrinks. The
    // comparison is with the scale on show, not with the last target.
    const bool grows = size > current.x || sizeZ > current.z;
    if (grows && CachedInParents(m_Player)->isLocalPlayer())
        AudioController::instance().PlayBattleSound(Audio::sound_scale, nail->position());
}

void NailSizeController::OnNailDie(std::string_view reason) {
    // Whoever carries a sword has no nail to drop.
    if (object().activeSelf()) {
        const Ref<Transform> world = mBattleController()->dynamicWidgetsNode();
        Drop<MeshCollider>(*nail, world);
        Drop<BoxCollider>(*pliers, world);
    }
    // Player::Die reports its reason on each call, so a player who is already dead must not go
    // through it again.
    if (!m_Player->dead())
        m_Player->Die(reason);
}

QTransformAnim& NailSizeController::TransformAnim() {
    return AddOnce(qTransformAnim);
}

}  // namespace ember
