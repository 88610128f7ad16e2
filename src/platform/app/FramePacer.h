#pragma once

#include "platform/scene/Time.h"

#include <chrono>

namespace ember {

/// Keeps the game at 60 frames a second, whatever the display's rate and the machine's speed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : m_Due(start) {}

    /// When the next frame is due.
    Clock::time_point wakeTime() const { return m_Due; }

    /// How many frames to run before the next picture. A machine too slow for that many slows the game down.
    int TakeDueFrames(Clock::time_point now) {
        constexpr int kMostFrames = 4;
        constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / Time::kFramesPerSecond);
        if (now < m_Due)
            return 0;
        const auto due = (now - m_Due) / kFrame + 1;
        m_Due += due * kFrame;
        return due < kMostFrames ? int(due) : kMostFrames;
    }

private:
    Clock::time_point m_Due;
};

}  // namespace ember
