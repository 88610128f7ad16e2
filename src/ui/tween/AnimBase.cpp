/*
 * Runs each tween as a coroutine, with its end callback as a separate delayed action; a shared
 * list of routine ids links the two.
 */
#include "ui/tween/AnimBase.h"

#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"

namespace ember {

void AnimBase::Describe(Fields<AnimBase>& fields) {
    fields.Add("curve", &AnimBase::m_Curve);
}

void AnimBase::StopAnim(RoutineId routine) {
    StopRoutine(routine);
    std::erase(*m_CallBackCoroutines, routine);
}

RoutineId AnimBase::StartTween(float time, Step step, Action callback) {
    const RoutineId routine = StartRoutine(PlayAnimCoroutine(time, std::move(step)));
    if (callback) {
        m_CallBackCoroutines->push_back(routine);
        DoActionDelay::DelayAction(time, [due = m_CallBackCoroutines, routine, callback = std::move(callback)] {
            // Erasing doubles as the check: an id already removed by StopAnim suppresses the
            // callback.
            if (std::erase(*due, routine) > 0)
                callback();
        });
    }
    return routine;
}

Routine AnimBase::PlayAnimCoroutine(float time, Step step) {
    if (!step)
        co_return;
    // Time is added after the test, so the last step lies past the end: 0.2 seconds in 0.06 frames
    // gives 0.3, 0.6, 0.9, 1.2.
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += Time::deltaTime();
        step(m_Curve.Evaluate(elapsed / time));
        co_await NextFrame{};
    }
}

}  // namespace ember
