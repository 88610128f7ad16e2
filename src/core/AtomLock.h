#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace ember {

/// A spin lock, for sections of a few instructions. It is not re-entrant.
class AtomLock {
public:
    void Lock() {
        while (m_Value.exchange(1, std::memory_order_acquire) != 0)
            std::this_thread::yield();
    }

    void UnLock() { m_Value.store(0, std::memory_order_release); }

    /// Runs the action under the lock, which is released also when the action throws.
    void DoAction(const std::function<void()>& action) {
        struct Release {
            AtomLock& lock;
            ~Release() { lock.UnLock(); }
        };
        Lock();
        const Release release{*this};
        if (action)
            action();
    }

private:
    std::atomic<int> m_Value = 0;
};

}  // namespace ember
