#pragma once

/// The world's clock, in seconds. It counts frames and never reads the wall clock.
namespace ember::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;

/// Game time since the start. Inside a physics step, the time of that step.
float time();
/// Game time of one frame. Inside a physics step, the length of the step.
float deltaTime();
/// Time since the start, whatever the time scale.
float realTime();
int frameCount();

float timeScale();
void setTimeScale(float scale);

/// Game time between physics steps; 0.02 until it is set.
float physicsStep();
void setPhysicsStep(float seconds);

}  // namespace ember::Time
