/*
 * Suspends coroutines until a frame number and two clock times are reached, and resumes them on
 * request. Each wait stores its wake conditions in the promise, while an awaited routine is hung
 * there as `inner`, so nested routines form a chain in which the deepest one does the waiting.
 * IsDue reads that deepest promise and Step resumes it. Step does not check IsDue itself, so a
 * caller that must respect the wait asks first.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Clock.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

std::suspend_always Sleep(Routine::promise_type& promise, float seconds, float realSeconds, bool late) {
    const Clock& clock = World::Use<Clock>();
    // An ordinary wait begun in frame 10 ends in frame 11 at the earliest, even for zero seconds;
    // a late one may end in frame 10 itself.
    promise.wakeFrame = late ? clock.frame : clock.frame + 1;
    promise.wakeTime = clock.gameTime + seconds - Clock::kTolerance;
    promise.wakeRealTime = clock.realTime() + realSeconds - Clock::kTolerance;
    promise.wakeLate = late;
    return {};
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Sleep(*this, 0, 0, false);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return Sleep(*this, 0, 0, true);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    return Sleep(*this, wait.seconds, 0, false);
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    return Sleep(*this, 0, wait.seconds, false);
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::exchange(routine.m_Handle, {});
    return {};
}

Routine::promise_type::~promise_type() {
    if (inner)
        inner.destroy();
}

Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::IsDue(bool late) const {
    const promise_type* waiting = &m_Handle.promise();
    while (waiting->inner)
        waiting = &waiting->inner.promise();
    const Clock& clock = World::Use<Clock>();
    return waiting->wakeLate == late && clock.frame >= waiting->wakeFrame && clock.gameTime >= waiting->wakeTime &&
           clock.realTime() >= waiting->wakeRealTime;
}

bool Routine::Step(const bool& stopped) {
    while (!stopped) {
        Handle outer;
        Handle current = m_Handle;
        while (current.promise().inner)
            outer = std::exchange(current, current.promise().inner);

        current.resume();
        // An error from an inner routine leaves Step here, without resuming the outer one.
        if (current.promise().error)
            std::rethrow_exception(current.promise().error);
        if (current.done()) {
            if (!outer)
                return false;
            // The outer's `inner` is emptied before the destroy, so its destructor cannot free the
            // handle twice. The loop then resumes the outer routine within this same Step.
            std::exchange(outer.promise().inner, {}).destroy();
        } else if (!current.promise().inner) {
            return true;
        }
    }
    return false;
}

}  // namespace ember
