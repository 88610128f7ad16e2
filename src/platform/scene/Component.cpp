/*
 * Passes a component's requests on to the world's Lifecycle and Scheduler, which do the work.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace ember {

void Component::setEnabled(bool enabled) {
    m_Enabled = enabled;
    // Before creation only the flag changes, and Lifecycle reads it in the Sync that follows
    // Create. Afterwards the hooks run inside this call.
    if (m_Created)
        World::Use<Lifecycle>().Sync(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Use<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Use<Scheduler>().Stop(*this, id);
}

void Component::StopAllRoutines() {
    World::Use<Scheduler>().StopAll(*this);
}

void Component::CallAfter(float seconds, Action action) {
    if (action)
        World::Use<Scheduler>().CallAfter(this, seconds, std::move(action));
}

void Component::CancelCalls() {
    World::Use<Scheduler>().CancelCalls(this);
}

}  // namespace ember
