#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The game's two random sources. Only SecureBytes may be called off the main thread.
namespace ember::Random {

/// 0 up to, but not including, 1.
float Value();
/// Between the two bounds, in either order.
float Range(float min, float max);
/// min up to, but not including, max; min when the range is empty.
int Range(int min, int max);

/// Bytes from the system's cryptographic source. Play draws from it too, so a seeded run replaces it with a
/// repeatable stream: never use it for a secret.
void SecureBytes(std::span<std::byte> bytes);

/// Makes both sources repeatable.
void Seed(std::uint64_t seed);
/// Makes both unpredictable, as they are when the program starts.
void Unseed();

}  // namespace ember::Random
