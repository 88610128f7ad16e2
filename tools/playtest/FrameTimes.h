#pragma once

#include <string>
#include <vector>

namespace ember::playtest {

/// What the frames of a run have cost, in milliseconds of wall time.
class FrameTimes {
public:
    void Add(double simulation, double draw) { m_Frames.push_back({float(simulation), float(draw)}); }
    std::size_t count() const { return m_Frames.size(); }

    /// "frames N sim_ms A draw_ms B p99_ms C", of the whole run.
    std::string Summary() const { return SummaryFrom(0); }
    /// The same of the frames since the last lap, then the worst of them, and the time by which they would have
    /// stalled the game.
    std::string TakeLap();

private:
    struct Frame {
        float simulation;
        float draw;

        float total() const { return simulation + draw; }
    };

    std::string SummaryFrom(std::size_t first) const;

    std::vector<Frame> m_Frames;
    std::size_t m_LapStart = 0;
};

}  // namespace ember::playtest
