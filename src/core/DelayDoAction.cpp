/*
 * Runs delayed actions on one worker thread that is started on demand. Add queues a task under the
 * lock and starts a worker when none is running. The worker moves queued tasks to its own list,
 * runs those that are due, sleeps for the interval and repeats. It ends when a pass finds no
 * tasks, and a later Add starts another.
 */
#include "core/DelayDoAction.h"

#include "platform/scene/Event.h"
#include "platform/services/Format.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace ember {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;

std::int64_t UtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerMillisecond * 1000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SleepUnlessStopped(const std::stop_token& stop, std::chrono::milliseconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this wait and its condition stays false, so it ends on the timeout or,
    // early, on a stop request.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

bool DelayDoAction::TimerAction::CheckTimeToRun(std::int64_t utcNow) const {
    // The tick constant is 64-bit, so the product does not overflow int: 250 ms is 2,500,000
    // ticks.
    return utcNow >= m_StartTicks + m_DelayMiniSeconds * kTicksPerMillisecond;
}

DelayDoAction& DelayDoAction::Instance() {
    static DelayDoAction _Instance;
    return _Instance;
}

std::shared_ptr<DelayDoAction::TimerAction> DelayDoAction::Add(std::function<void()> action, int miniSeconds) {
    if (!action)
        throw std::invalid_argument("ExTimer the action add can not be null");
    if (miniSeconds < 1)
        throw std::invalid_argument(Format("ExTimer the miniSeconds {0} <= 0", miniSeconds));

    auto task = std::make_shared<TimerAction>(std::move(action), miniSeconds, UtcTicks());
    std::jthread ended;  // Joined on return, outside the lock.
    m_Lock.DoAction([&] {
        if (!m_Running) {
            // The new worker needs this lock to take over tasks, so it cannot look before the task
            // below is queued and end for want of work.
            ended = std::exchange(m_Worker, std::jthread([this](std::stop_token stop) { Work(stop); }));
            m_Running = true;
        }
        m_TasksWaitToAdd.push_back(task);
    });
    return task;
}

void DelayDoAction::Work(const std::stop_token& stop) {
    while (!stop.stop_requested() && TakeOverTasks()) {
        RunDueTasks();
        SleepUnlessStopped(stop, std::chrono::milliseconds(Interval()));
    }
}

bool DelayDoAction::TakeOverTasks() {
    bool hasTasks = false;
    m_Lock.DoAction([&] {
        m_Tasks.insert(m_Tasks.end(), m_TasksWaitToAdd.begin(), m_TasksWaitToAdd.end());
        m_TasksWaitToAdd.clear();
        // Cleared in the same locked step that finds no tasks, so an Add either gets its task in
        // before this or starts a new worker.
        m_Running = hasTasks = !m_Tasks.empty();
    });
    return hasTasks;
}

void DelayDoAction::RunDueTasks() {
    const std::int64_t now = UtcTicks();
    // The list is emptied first, and tasks not yet due go back in their old order. Canceled ones
    // are dropped here.
    for (std::shared_ptr<TimerAction>& task : std::exchange(m_Tasks, {})) {
        if (task->canceled())
            continue;
        if (task->CheckTimeToRun(now))
            Guard([&] { task->Run(); });
        else
            m_Tasks.push_back(std::move(task));
    }
}

}  // namespace ember
