/*
 * Keeps routines and delayed calls in two lists and runs those that are due. Stopping or
 * cancelling only marks an entry, and Sweep erases it later, so the running loops can go by index
 * while hooks add or cancel work. Ids rise with each start, which keeps m_Routines sorted by id.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Clock.h"
#include "platform/scene/World.h"

namespace ember {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (owner.destroyed() || !owner.object().activeInHierarchy())
        return RoutineId::None;
    owner.m_HasRoutines = true;
    const RoutineId id{++m_LastId};
    // Each Running has its own allocation, so the reference held by Step survives when the routine
    // starts another and the list grows.
    m_Routines.push_back(std::make_unique<Running>(id, owner, std::move(routine)));
    // The part before the first wait runs inside Start, so the routine may have finished by the
    // time its id is returned.
    Step(*m_Routines.back());
    return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    // The binary search relies on ids being appended in rising order.
    const auto found = std::ranges::lower_bound(m_Routines, id, {}, &Running::id);
    if (found != m_Routines.end() && (*found)->id == id && (*found)->owner.get() == &owner)
        (*found)->stopped = true;
}

void Scheduler::StopAll(Component& owner) {
    if (!std::exchange(owner.m_HasRoutines, false))
        return;
    const Ref<Component> ref(owner);
    for (const auto& running : m_Routines)
        running->stopped |= running->owner == ref;
}

void Scheduler::CallAfter(Ref<SceneMember> owner, float seconds, Action action) {
    m_Calls.push_back({owner, World::Use<Clock>().gameTime + seconds - Clock::kTolerance, std::move(action)});
}

void Scheduler::CancelCalls(Ref<SceneMember> owner) {
    for (DelayedCall& call : m_Calls) {
        if (call.owner == owner)
            call.owner = nullptr;
    }
}

void Scheduler::RunCalls() {
    const double now = World::Use<Clock>().gameTime;
    // The count is fixed here, so calls added by an action wait for the next run.
    for (std::size_t i = 0, count = m_Calls.size(); i < count; ++i) {
        DelayedCall& call = m_Calls[i];
        if (!call.owner || now < call.dueTime)
            continue;
        // Owner and action are taken out before the call. The cleared owner keeps it from running
        // twice, and the action may grow m_Calls, which would leave `call` dangling.
        const SceneMember* owner = std::exchange(call.owner, nullptr).get();
        const Action action = std::move(call.action);
        Guard(action, owner);
    }
}

void Scheduler::RunRoutines(bool late) {
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        Running& running = *m_Routines[i];
        if (!running.stopped && running.owner && running.routine.IsDue(late))
            Step(running);
    }
}

void Scheduler::Sweep() {
    std::erase_if(m_Routines, [](const auto& running) { return running->stopped || !running->owner; });
    std::erase_if(m_Calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Step(Running& running) {
    // Stays false when the routine throws, which marks it stopped just like one that reached its
    // end.
    bool goesOn = false;
    Guard([&] { goesOn = running.routine.Step(running.stopped); }, running.owner.get());
    running.stopped |= !goesOn;
}

}  // namespace ember
