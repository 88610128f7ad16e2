/*
 * Counts each pulse and, when Attach has found a device, plays it as a rumble whose strength and
 * length come from kRumbles. Attach holds SDL's haptic subsystem open together with the device,
 * and Reset gives both back.
 */
#include "platform/services/Haptics.h"

#include <SDL.h>

#include <array>

namespace ember::Haptics {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// In the order of Pulse.
constexpr std::array<Rumble, 3> kRumbles{{{0.3f, 25}, {1, 60}, {0.6f, 140}}};

SDL_Haptic* device = nullptr;
std::array<int, kRumbles.size()> counts{};

}  // namespace

void Play(Pulse pulse) {
    const auto index = static_cast<std::size_t>(pulse);
    ++counts[index];
    if (device)
        SDL_HapticRumblePlay(device, kRumbles[index].strength, kRumbles[index].milliseconds);
}

int count(Pulse pulse) {
    return counts[static_cast<std::size_t>(pulse)];
}

void Attach() {
    // Returns early with a device in hand, so that one Reset balances one subsystem start.
    if (device || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0)
            return;
        SDL_HapticClose(device);
    }
    device = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Reset() {
    // If SDL has already shut haptics down, the handle went with it and is only forgotten.
    if (device && SDL_WasInit(SDL_INIT_HAPTIC)) {
        SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    device = nullptr;
    counts = {};
}

}  // namespace ember::Haptics
