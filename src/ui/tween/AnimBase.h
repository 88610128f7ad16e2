#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace ember {

/// Carries values to their targets along a curve, one step a frame of game time.
///
/// A tween's end callback is a delayed action of its own, due in real time. It may come a frame before or after the
/// last step, and only StopAnim cancels it: it outlives this component and its scene, so Bind it to what it touches.
/// Starting a tween never stops another.
class AnimBase : public Component {
public:
    Curve m_Curve = Curve::EaseInOut();  ///< Read at every step, so a change reaches the running tweens too.

    static void Describe(Fields<AnimBase>& fields);

    void SetCurve(Curve curve) { m_Curve = std::move(curve); }

    /// The first step runs inside the call. On an inactive object nothing starts and the callback never comes.
    template <class T>
    RoutineId PlayAnim(T target, float time, std::type_identity_t<std::function<T(T, T, float)>> lerpFunc,
                       std::type_identity_t<std::function<void(T)>> setCurValueAction,
                       std::type_identity_t<std::function<T()>> getCurValueFunc, Action callback = {}) {
        if (destroyed() || !object().activeInHierarchy())
            return RoutineId::None;
        Step step;
        if (lerpFunc && setCurValueAction && getCurValueFunc) {
            step = [=, start = getCurValueFunc()](float factor) { setCurValueAction(lerpFunc(start, target, factor)); };
        }
        return StartTween(time, std::move(step), std::move(callback));
    }

    /// Stops the tween and cancels its callback.
    void StopAnim(RoutineId routine);
    /// The callbacks stay due.
    void StopAllAnim() { StopAllRoutines(); }

private:
    using Step = std::function<void(float factor)>;

    RoutineId StartTween(float time, Step step, Action callback);
    Routine PlayAnimCoroutine(float time, Step step);

    /// The tweens whose callback is due. Shared with those delayed actions, as they outlive this component.
    std::shared_ptr<std::vector<RoutineId>> m_CallBackCoroutines = std::make_shared<std::vector<RoutineId>>();
};

}  // namespace ember
