#pragma once

#include "platform/scene/Time.h"

namespace ember {

/// The state behind Time, in doubles so that it stays exact over hours.
struct Clock {
    /// Seconds. A time such as 1/240 is no exact float: within this it divides a frame evenly, and a wait is over.
    static constexpr double kTolerance = 1e-6;

    int frame = 0;
    double gameTime = 0;
    double unsimulated = 0;  ///< Game time that physics has yet to catch up with.
    float scale = 1;
    float step = 0.02f;
    bool stepChanged = false;
    bool inStep = false;

    double realTime() const { return double(frame) / Time::kFramesPerSecond; }

    void BeginFrame();
    /// Enters the next physics step of this frame; false when there is none.
    bool NextStep();
};

}  // namespace ember
