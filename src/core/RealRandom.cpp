/*
 * Draws integers in a range from secure random bytes, and checks this from several threads at
 * once.
 */
#include "core/RealRandom.h"

#include "core/GameDebug.h"
#include "platform/services/Random.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ember {

int RealRandom::Random(int min, int max) const {
    if (max <= min)
        throw std::invalid_argument(Format("random range {} to {} is empty", min, max));

    std::array<std::byte, 4> bytes;
    ember::Random::SecureBytes(bytes);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bits |= std::to_integer<std::uint32_t>(bytes[i]) << 8 * i;
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit integer does not
    // fit in 32. For the range 5 to 8, a drawn -7 gives 7 % 3 = 1 and so 6.
    const std::int64_t drawn = static_cast<std::int32_t>(bits);
    return static_cast<int>(min + std::abs(drawn) % (std::int64_t{max} - min));
}

std::pair<int, int> RealRandom::ThreadTest() {
    constexpr int kThreads = 4;
    constexpr int kDraws = 100'000;
    const RealRandom shared;
    std::mutex mutex;
    int count0 = 0;
    int count1 = 0;

    const auto toss = [&](int thread) {
        int ones = 0;
        for (int draw = 0; draw < kDraws; ++draw)
            ones += shared.Random(0, 2);
        // Tosses are counted locally and added once, so the lock is taken once per thread. The
        // logged counts are running totals.
        const std::lock_guard lock(mutex);
        count0 += kDraws - ones;
        count1 += ones;
        GameDebug::Log(Format("{0}, count0: {1}, count1: {2}", thread, count0, count1));
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back(toss, thread);
    // Destroying a jthread joins it, so both totals are complete before they are read.
    threads.clear();
    return {count0, count1};
}

}  // namespace ember
