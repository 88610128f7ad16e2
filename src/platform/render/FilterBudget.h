#pragma once

#include <chrono>

namespace ember {

/// Decides whether a software rasteriser has the time to filter edges. It goes by most of the pictures of a round,
/// so that one stall changes nothing.
class FilterBudget {
public:
    static constexpr int kRound = 20;

    bool affordable() const { return m_Affordable; }

    void AddPicture(std::chrono::nanoseconds took) {
        using namespace std::chrono_literals;
        // Further apart than the filter costs, so that it does not go on and off by turns.
        const auto limit = m_Affordable ? 10ms : 6ms;
        m_Slow += took > limit;
        if (++m_Pictures < kRound)
            return;
        m_Affordable = m_Slow < kRound / 2;
        m_Pictures = m_Slow = 0;
    }

private:
    bool m_Affordable = true;
    int m_Pictures = 0;
    int m_Slow = 0;
};

}  // namespace ember
