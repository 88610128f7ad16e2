#pragma once

#include "FrameTimes.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/TemporaryFolder.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"

#include <random>

namespace ember::playtest {

/// The game running with no window, and the one finger that plays it.
/// Positions are pixels of the 1080 x 1920 reference, from the bottom left.
class Playthrough {
public:
    static inline const Vec2 kReferenceSize{1080, 1920};

    /// Thrown by RunFrame when the game has asked to end.
    struct GameQuit {};

    explicit Playthrough(LaunchOptions options);

    /// Quits, and starts again on the same data folder.
    void Launch();

    /// Throws after a frame with a fault.
    void RunFrame();
    void RunSeconds(float seconds);
    /// Calls `done` before each frame, so it may also move the finger. False when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // These three take effect in the next frame that runs.
    void Press(Vec2 position);
    void MoveFinger(Vec2 position);
    void Release();
    void Drag(Vec2 to, float seconds);
    void Tap(Vec2 position);
    bool fingerDown() const { return m_FingerDown; }
    Vec2 finger() const { return m_Finger; }
    static Vec2 ToReference(Vec2 screenPosition);

    /// The player's own dice: using them does not disturb the game's.
    std::mt19937& dice() { return m_Dice; }
    void SkipCalendar(double seconds) { m_CalendarTime += seconds; }
    /// Puts the app in the background for that long.
    void GoAway(double seconds);
    /// Over all launches.
    float secondsPlayed() const { return float(m_Times.count()) * Time::kFrameTime; }
    void Shot(const std::filesystem::path& file);
    FrameTimes& times() { return m_Times; }

private:
    Graphics& graphics();

    LaunchOptions m_Options;
    std::optional<TemporaryFolder> m_DataFolder;
    std::optional<Display> m_Display;
    std::optional<Graphics> m_Graphics;
    std::optional<App> m_App;
    std::mt19937 m_Dice;
    Vec2 m_Finger;
    bool m_FingerDown = false;
    int m_Launches = 0;
    double m_CalendarTime;
    FrameTimes m_Times;
};

}  // namespace ember::playtest
