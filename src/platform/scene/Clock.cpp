/*
 * Advances game time by one fixed-length frame at a time and deals it out to physics in steps.
 * BeginFrame adds to the time owed, then NextStep takes steps off it until it returns false, which
 * also turns Time's readings from step time back to frame time.
 */
#include "platform/scene/Clock.h"

#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kShortestStep = 1e-4f;

Clock& TheClock() {
    return World::Use<Clock>();
}

}  // namespace

void Clock::BeginFrame() {
    if (std::exchange(stepChanged, false) || std::abs(unsimulated) < kTolerance)
        unsimulated = 0;
    const double passed = double(scale) / Time::kFramesPerSecond;
    ++frame;
    gameTime += passed;
    unsimulated += passed;
}

bool Clock::NextStep() {
    inStep = unsimulated >= step - kTolerance;
    if (inStep)
        unsimulated -= step;
    return inStep;
}

float Time::time() {
    const Clock& clock = TheClock();
    // NextStep has already taken the step off, so this is the step's end: with 1.00 s of game
    // time, 0.05 owed and steps of 0.02, the first reads 0.97.
    return float(clock.inStep ? clock.gameTime - clock.unsimulated : clock.gameTime);
}

float Time::deltaTime() {
    const Clock& clock = TheClock();
    return clock.inStep ? clock.step : clock.scale * kFrameTime;
}

float Time::realTime() {
    return float(TheClock().realTime());
}

int Time::frameCount() {
    return TheClock().frame;
}

float Time::timeScale() {
    return TheClock().scale;
}

void Time::setTimeScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

float Time::physicsStep() {
    return TheClock().step;
}

void Time::setPhysicsStep(float seconds) {
    Clock& clock = TheClock();
    clock.stepChanged |= seconds != clock.step;
    clock.step = std::max(kShortestStep, seconds);
}

}  // namespace ember
