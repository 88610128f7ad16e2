/*
 * Checks with made-up clock times how many game frames FramePacer hands out for each picture. The
 * game runs 60 frames a second, and one picture makes up for at most four.
 */
#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

/// The frames that ten seconds run when a picture cannot be had more often than this.
int FramesInTenSeconds(double picturesPerSecond) {
    const FramePacer::Clock::time_point start;
    const std::chrono::nanoseconds picture(std::int64_t(1e9 / picturesPerSecond));
    FramePacer pacer(start);
    int frames = 0;
    // The next picture comes at the later of two times: when the screen can show it and when the
    // pacer wants to wake.
    for (auto now = start; now < start + std::chrono::seconds(10); now = std::max(now + picture, pacer.wakeTime(0)))
        frames += pacer.TakeDueFrames(now);
    return frames;
}

TEST(Pace, TheGameKeepsItsSpeedUntilAPictureTakesMoreThanFourFrames) {
    // At 16 pictures a second each needs 3.75 frames, still under four. At 5 the limit holds: 50
    // pictures * 4 = 200.
    for (const double rate : {1000.0, 144.0, 59.94, 30.0, 16.0})
        EXPECT_NEAR(FramesInTenSeconds(rate), 600, 4) << rate << " pictures a second";
    EXPECT_NEAR(FramesInTenSeconds(5), 200, 4);
}

TEST(Pace, ATargetRateThinsOutThePicturesButNotTheFrames) {
    for (const auto& [rate, framesAPicture] : {std::pair{0, 1}, {144, 1}, {60, 1}, {30, 2}, {1, 4}}) {
        FramePacer pacer({});
        for (int picture = 0; picture < 3; ++picture)
            EXPECT_EQ(pacer.TakeDueFrames(pacer.wakeTime(rate)), framesAPicture) << "at " << rate;
    }
}

}  // namespace
}  // namespace ember
