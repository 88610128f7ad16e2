#pragma once

#include "core/AtomLock.h"
#include "platform/scene/Component.h"

#include <vector>

namespace ember {

/// Takes actions from any thread and runs them on the main thread in its next frame.
class MainThreadDispatcher : public Component {
public:
    ~MainThreadDispatcher() override;

    /// Main thread only. It must have run before a worker posts.
    static void Init();
    /// What a worker posts while there is no dispatcher, as after the world has ended, is dropped.
    static void PostAction(Action action);

    void AddAction(Action action);

private:
    void OnFrame() override;

    static inline Ref<MainThreadDispatcher> _instance;

    // A worker may not test a Ref, so it finds the instance by this pointer, under the lock.
    static inline MainThreadDispatcher* m_Receiver = nullptr;
    static inline AtomLock m_Lock;
    std::vector<Action> actionList;  ///< Guarded by m_Lock.
    std::vector<Action> runList;
};

}  // namespace ember
