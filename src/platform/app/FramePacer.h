#pragma once

#include "platform/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace ember {

/// Keeps the game at 60 frames a second, whatever the display's rate and the machine's speed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : m_Due(start) {}

    /// When the next picture is due, at that many a second at most; 0 sets no limit. It waits for four frames at most.
    Clock::time_point wakeTime(int targetRate) const {
        const int frames = targetRate > 0 ? (Time::kFramesPerSecond - 1) / targetRate + 1 : 1;
        return m_Due + (std::min(frames, kMostFrames) - 1) * kFrame;
    }

    /// How many frames to run before the next picture. A machine too slow for that many slows the game down.
    int TakeDueFrames(Clock::time_point now) {
        if (now < m_Due)
            return 0;
        const auto due = (now - m_Due) / kFrame + 1;
        m_Due += due * kFrame;
        return due < kMostFrames ? int(due) : kMostFrames;
    }

private:
    static constexpr int kMostFrames = 4;
    static constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / Time::kFramesPerSecond);

    Clock::time_point m_Due;
};

}  // namespace ember
