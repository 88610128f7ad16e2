#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace ember {

/// Runs actions once, after a delay of real time. Main thread only.
/// The shared instance outlives scenes, so an action that touches an object must be bound to it.
class DoActionDelay : public Component {
public:
    static DoActionDelay& instance();
    /// Schedules on the shared instance.
    static void DelayAction(float time, Action _action);

    /// Never runs the action inside this call, and cannot be cancelled. An empty action just expires.
    void DelayDoAction(float time, Action _action);
    /// Runs what is due, in the order it was added; that includes what those actions add.
    void CheckDelayAction();

private:
    struct DelayActionStruct {
        float beginTime;
        float duration;
        Action action;
    };

    void OnFrame() override { CheckDelayAction(); }

    static inline Ref<DoActionDelay> m_Instance;
    std::vector<DelayActionStruct> m_DelayActions;
};

}  // namespace ember
