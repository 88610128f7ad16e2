#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ember {

/// Names a started routine. `None` is what a routine that could not start gives.
enum class RoutineId : std::uint64_t { None };

/// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};  ///< After every OnLateFrame.
struct WaitSeconds {
    float seconds;  ///< Game time.
};
struct WaitRealSeconds {
    float seconds;
};

/// Work that runs across frames; see Component::StartRoutine. Write it as a method and take arguments by value:
/// references, and a lambda's captures, are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(Routine&& routine);

        ~promise_type();

        int wakeFrame = 0;
        double wakeTime = 0;
        double wakeRealTime = 0;
        bool wakeLate = false;
        Handle inner;  ///< The awaited routine, owned.
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Whether its wait is over, in the frame's ordinary pass or in its late one.
    bool IsDue(bool late) const;
    /// Runs to the next wait, or until `stopped` turns true; false at the end. Throws what the routine throws.
    bool Step(const bool& stopped);

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

}  // namespace ember
