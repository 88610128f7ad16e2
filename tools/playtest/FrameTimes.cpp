/*
 * Keeps the simulation and draw cost of each frame and condenses them into one line of text, for
 * the whole run or for the frames since the last lap.
 */
#include "FrameTimes.h"

#include "platform/scene/Time.h"
#include "platform/services/Format.h"

#include <algorithm>
#include <span>
#include <utility>

namespace ember::playtest {

std::string FrameTimes::SummaryFrom(std::size_t first) const {
    double simulation = 0;
    double draw = 0;
    std::vector<float> totals;
    for (const Frame& frame : std::span(m_Frames).subspan(first)) {
        simulation += frame.simulation;
        draw += frame.draw;
        totals.push_back(frame.total());
    }
    std::ranges::sort(totals);
    // With no frames this divides by 1, so the averages print as 0.
    const double count = double(std::max<std::size_t>(totals.size(), 1));
    return Format("frames {} sim_ms {:.3f} draw_ms {:.3f} p99_ms {:.3f}", totals.size(), simulation / count,
                  draw / count, totals.empty() ? 0 : totals[totals.size() * 99 / 100]);
}

std::string FrameTimes::TakeLap() {
    // Moves the start of the next lap to the end while keeping the old one for this report.
    const std::size_t first = std::exchange(m_LapStart, m_Frames.size());
    float worst = 0;
    float late = 0;
    for (const Frame& frame : std::span(m_Frames).subspan(first)) {
        worst = std::max(worst, frame.total());
        // Only the excess counts: a fast frame does not make up for a slow one.
        late += std::max(frame.total() - 1000 * Time::kFrameTime, 0.0f);
    }
    return Format("{} worst_ms {:.3f} late_ms {:.3f}", SummaryFrom(first), worst, late);
}

}  // namespace ember::playtest
