/*
 * Builds move, turn and scale tweens from a getter, which supplies the start once, and a setter,
 * which runs at every step. Both use the same space, local or world, since mixing them would make
 * the transform jump at the first step. The setters test the transform each time, so a tween whose
 * target is gone runs on without effect and its callback still comes.
 */
#include "ui/tween/QTransformAnim.h"

#include "platform/content/Fields.h"

namespace ember {
namespace {

Quat RotationOf(Ref<Transform> trans, bool local) {
    if (!trans)
        return {};
    return local ? trans->localRotation() : trans->rotation();
}

void Turn(Ref<Transform> trans, const Quat& rotation, bool local) {
    if (!trans)
        return;
    if (local)
        trans->setLocalRotation(rotation);
    else
        trans->setRotation(rotation);
}

}  // namespace

REGISTER_COMPONENT(QTransformAnim);

RoutineId QTransformAnim::MoveTo(Ref<Transform> trans, Vec3 targetPosition, float time, Action onEnd, bool localPos) {
    const auto set = [=](Vec3 position) {
        // A position that is not finite is skipped, and the transform keeps its last good one.
        if (!trans || !IsFinite(position))
            return;
        if (localPos)
            trans->setLocalPosition(position);
        else
            trans->setPosition(position);
    };
    const auto get = [=] {
        if (!trans)
            return targetPosition;
        return localPos ? trans->localPosition() : trans->position();
    };
    return PlayAnim(targetPosition, time, LerpFunc, set, get, std::move(onEnd));
}

RoutineId QTransformAnim::RotateTo(Ref<Transform> trans, Vec3 targetRotation, float time, Action onEnd, bool localRot) {
    // The three angles are blended separately: from 350 to 10, a factor of 0.5 passes through 180.
    const auto set = [=](Vec3 angles) { Turn(trans, FromEuler(angles), localRot); };
    const auto get = [=] { return ToEuler(RotationOf(trans, localRot)); };
    return PlayAnim(targetRotation, time, LerpFunc, set, get, std::move(onEnd));
}

RoutineId QTransformAnim::RotateTo(Ref<Transform> trans, Quat targetRotation, float time, Action onEnd, bool localRot) {
    const auto set = [=](Quat rotation) { Turn(trans, rotation, localRot); };
    const auto get = [=] { return RotationOf(trans, localRot); };
    // Blends whole rotations instead of separate angles, unlike the overload above.
    return PlayAnim(targetRotation, time, RotateLerpFunc, set, get, std::move(onEnd));
}

RoutineId QTransformAnim::ScaleTo(Ref<Transform> trans, Vec3 targetScale, float time, Action onEnd) {
    const auto set = [=](Vec3 scale) {
        if (trans)
            trans->setLocalScale(scale);
    };
    const auto get = [=] { return trans ? trans->localScale() : Vec3(1); };
    return PlayAnim(targetScale, time, LerpFunc, set, get, std::move(onEnd));
}

}  // namespace ember
