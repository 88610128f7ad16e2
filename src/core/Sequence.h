/*
 * Lets a coroutine be walked by a range-based for loop. Each step resumes the coroutine, which
 * runs to its next co_yield, leaves the value in its promise and suspends again. The Sequence owns
 * the coroutine's frame and an Iterator only points at it, so the Sequence must outlive the walk.
 */
#pragma once

#include <coroutine>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace ember {

/// The items that a coroutine yields. Nothing runs until it is walked, and it can be walked once.
template <class T>
class Sequence {
public:
    struct promise_type {
        std::optional<T> item;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so that done() can still be asked and
        // FreeFrame destroys it once.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            item.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        // Rethrown to whoever resumed the coroutine, so it comes out of begin() or ++.
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Handle coroutine;

        // The reference holds until the next step, which replaces the item.
        T& operator*() const { return *coroutine.promise().item; }
        Iterator& operator++() {
            coroutine.resume();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return coroutine.done(); }
    };

    // Runs the coroutine to its first item, so a second call would skip one. A finished coroutine
    // must not be resumed, hence the test.
    Iterator begin() {
        Iterator first{Handle::from_address(m_Frame.get())};
        return first == end() ? first : ++first;
    }
    std::default_sentinel_t end() const { return {}; }

private:
    struct FreeFrame {
        void operator()(void* frame) const { Handle::from_address(frame).destroy(); }
    };

    explicit Sequence(Handle coroutine) : m_Frame(coroutine.address()) {}

    std::unique_ptr<void, FreeFrame> m_Frame;
};

}  // namespace ember
