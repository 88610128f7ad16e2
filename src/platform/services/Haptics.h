#pragma once

/// Vibration. Main thread only. Until it is attached, and with no device that can rumble, pulses are only counted.
namespace ember::Haptics {

enum class Pulse { Light, Heavy, Success };

void Play(Pulse pulse);
/// How often it was asked for since the last Reset.
int count(Pulse pulse);

/// Takes the first device that can rumble, if there is one.
void Attach();
/// Lets the device go and clears the counts.
void Reset();

}  // namespace ember::Haptics
