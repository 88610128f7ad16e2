#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Runs the world's routines and delayed calls, each in the order it was started.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void StopAll(Component& owner);

    /// The call is dropped when its owner is destroyed first.
    void CallAfter(Ref<SceneMember> owner, float seconds, Action action);
    void CancelCalls(Ref<SceneMember> owner);

    void RunCalls();
    void RunRoutines(bool late);
    /// Frees what belongs to destroyed owners. Not from inside a routine.
    void Sweep();

private:
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };
    struct DelayedCall {
        Ref<SceneMember> owner;
        double dueTime;
        Action action;
    };

    static void Step(Running& running);

    std::vector<std::unique_ptr<Running>> m_Routines;
    std::vector<DelayedCall> m_Calls;
    std::uint64_t m_LastId = 0;
};

}  // namespace ember
