/*
 * Gives play its numbers from one Mersenne Twister engine, and gives SecureBytes its bytes from
 * the kernel or, between Seed and Unseed, from a second engine. The first engine has no lock and
 * so belongs to one thread, while a mutex guards the second.
 */
#include "platform/services/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

// The standard's distributions differ between libraries, so ranges are cut from the engine's bits here.
namespace ember::Random {
namespace {

void SystemBytes(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        // The kernel may fill part of the span, or be interrupted by a signal; both cases go round
        // again for the rest.
        const ssize_t count = ::getrandom(bytes.data(), bytes.size(), 0);
        if (count >= 0)
            bytes = bytes.subspan(count);
        else if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "getrandom");
    }
}

std::uint64_t SystemSeed() {
    std::uint64_t seed = 0;
    SystemBytes(std::as_writable_bytes(std::span(&seed, 1)));
    return seed;
}

std::mt19937_64& engine() {
    static std::mt19937_64 instance(SystemSeed());
    return instance;
}

std::mutex standInMutex;
std::optional<std::mt19937_64> standIn;  ///< Takes the system source's place in a seeded run.

}  // namespace

float Value() {
    // The top 24 bits fit a float's precision exactly, so the largest result is 1 - 2^-24 and
    // nothing rounds up to 1.
    return static_cast<float>(engine()() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, as the span of two ints can overflow an int. Range(-2, 3) has a count of
    // 5, so a draw of 13 leaves 3 and gives 1.
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(engine()() % count));
}

void SecureBytes(std::span<std::byte> bytes) {
    std::unique_lock lock(standInMutex);
    if (!standIn) {
        lock.unlock();
        return SystemBytes(bytes);
    }
    for (std::byte& byte : bytes)
        byte = static_cast<std::byte>((*standIn)() >> 56);
}

void Seed(std::uint64_t seed) {
    engine().seed(seed);
    const std::lock_guard lock(standInMutex);
    // The complement starts this stream from another seed than the engine's, so the two do not
    // repeat each other.
    standIn.emplace(~seed);
}

void Unseed() {
    engine().seed(SystemSeed());
    const std::lock_guard lock(standInMutex);
    standIn.reset();
}

}  // namespace ember::Random
