#pragma once

#include "ui/tween/AnimBase.h"

namespace ember {

/// Tweens the pose of any transform. One that goes away meanwhile is left alone.
class QTransformAnim : public AnimBase {
public:
    RoutineId MoveTo(Ref<Transform> trans, Vec3 targetPosition, float time, Action onEnd = {}, bool localPos = false);
    /// Each angle runs as a plain number from its value in 0 to 360, so 350 to 10 takes the long way.
    RoutineId RotateTo(Ref<Transform> trans, Vec3 targetRotation, float time, Action onEnd = {}, bool localRot = false);
    RoutineId RotateTo(Ref<Transform> trans, Quat targetRotation, float time, Action onEnd = {}, bool localRot = false);
    RoutineId ScaleTo(Ref<Transform> trans, Vec3 targetScale, float time, Action onEnd = {});

    /// Not clamped: a curve that overshoots carries the value past its target.
    static Vec3 LerpFunc(Vec3 a, Vec3 b, float value) { return LerpUnclamped(a, b, value); }
    static Quat RotateLerpFunc(Quat a, Quat b, float value) { return Lerp(a, b, value); }
};

}  // namespace ember
