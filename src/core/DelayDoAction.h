#pragma once

#include "core/AtomLock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace ember {

/// Runs actions on a worker thread after a delay of wall-clock time. Any thread may add one.
/// The worker lives only while tasks are pending. Its actions must not touch the world.
class DelayDoAction {
public:
    class TimerAction {
    public:
        TimerAction(std::function<void()> action, int miniSeconds, std::int64_t startTicks)
            : m_Action(std::move(action)), m_DelayMiniSeconds(miniSeconds), m_StartTicks(startTicks) {}

        /// utcNow is in ticks of 100 ns.
        bool CheckTimeToRun(std::int64_t utcNow) const;
        void Run() const { m_Action(); }
        void Cancel() { m_Canceled = true; }
        bool canceled() const { return m_Canceled; }

    private:
        std::atomic<bool> m_Canceled = false;
        std::function<void()> m_Action;
        int m_DelayMiniSeconds;
        std::int64_t m_StartTicks;
    };

    /// It lasts until the program ends. Pending tasks are then dropped, and the worker is joined.
    static DelayDoAction& Instance();

    /// Throws std::invalid_argument for an empty action or a delay below 1 ms.
    std::shared_ptr<TimerAction> Add(std::function<void()> action, int miniSeconds);

    /// Milliseconds between the worker's passes; a task is up to this late.
    int Interval() const { return m_Interval; }
    void setInterval(int miniSeconds) { m_Interval = miniSeconds; }

private:
    void Work(const std::stop_token& stop);
    /// False when there is no task at all, and the worker must end.
    bool TakeOverTasks();
    void RunDueTasks();

    std::atomic<int> m_Interval = 100;
    std::vector<std::shared_ptr<TimerAction>> m_Tasks;  ///< The worker's alone.

    AtomLock m_Lock;  ///< Guards what follows.
    std::vector<std::shared_ptr<TimerAction>> m_TasksWaitToAdd;
    bool m_Running = false;
    std::jthread m_Worker;  ///< Last, so that it is joined before the rest goes.
};

}  // namespace ember
