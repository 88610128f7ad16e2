/*
 * Runs the game one fixed frame at a time and feeds it the touches of one finger. Launch builds a
 * fresh app and sets up the screen, the random seed and the calendar, while the playthrough itself
 * keeps the dice, the frame times, the calendar time and the number of launches. The timed calls,
 * from RunSeconds to Tap, come down to RunFrame, which moves the calendar on, simulates, draws if
 * asked, and throws when the game quits or has a fault.
 */
#include "Playthrough.h"

#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Calendar.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

#include <chrono>

namespace ember::playtest {
namespace {

constexpr PixelSize kDefaultSize{Screen::kDefaultWidth, Screen::kDefaultHeight};
/// Every run starts on the same day at noon, UTC, and its calendar follows the frames.
constexpr double kFirstTimeStamp = 1'748'865'600;
constexpr int kTapFrames = 3;

template <class F>
double Milliseconds(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Vec2 ToScreen(Vec2 reference) {
    return reference / Playthrough::kReferenceSize * Screen::size();
}

int FramesOf(float seconds) {
    return int(std::lround(seconds * Time::kFramesPerSecond));
}

}  // namespace

Playthrough::Playthrough(LaunchOptions options)
    : m_Options(std::move(options)), m_Dice(m_Options.seed), m_CalendarTime(kFirstTimeStamp) {
    if (m_Options.app.dataFolder.empty())
        m_Options.app.dataFolder = m_DataFolder.emplace().path() / "data";
    if (!m_Options.startData.empty()) {
        std::filesystem::create_directories(m_Options.app.dataFolder);
        std::filesystem::copy(m_Options.startData, m_Options.app.dataFolder);
    }
    Launch();
}

void Playthrough::Launch() {
    m_App.reset();
    m_App.emplace(m_Options.app);
    // The new app has seen no press, so the next Press must not send it a release left over from
    // the old one.
    m_FingerDown = false;
    const PixelSize size = m_Options.size.value_or(kDefaultSize);
    Screen::SetSize(size.width, size.height);
    // The first launch gets the seed itself and the second the seed plus one, so a restart does
    // not replay the same random numbers.
    Random::Seed(m_Options.seed + m_Launches++);
    Device::setSystemLanguage(Device::Language::English);
    Calendar::Set(m_CalendarTime);
    Scenes::LoadNow(m_Options.scene);
}

void Playthrough::RunFrame() {
    World& world = m_App->world();
    // An error goes before a plain quit, so that its message is not lost. Both are looked for
    // before the frame, so a quit asked for in one frame is thrown by the next call.
    if (!world.quitError().empty())
        throw std::runtime_error(world.quitError());
    if (world.quitting())
        throw GameQuit{};

    m_CalendarTime += 1.0 / Time::kFramesPerSecond;
    Calendar::Set(m_CalendarTime);
    const double simulation = Milliseconds([&] { world.RunFrame(); });
    double draw = 0;
    if (m_Options.draw || Graphics::captureRequested()) {
        // The capture calls graphics() before the clock starts, so opening the display is not
        // counted as drawing.
        draw = Milliseconds([&target = graphics()] {
            target.Draw();
            target.Finish();
        });
    }
    m_Times.Add(simulation, draw);

    if (Log::faultCount() > 0)
        throw std::runtime_error("the game had a fault");
}

void Playthrough::RunSeconds(float seconds) {
    for (int frames = FramesOf(seconds); frames > 0; --frames)
        RunFrame();
}

bool Playthrough::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked once more after the last frame: with time for two frames it is asked
    // up to three times, and with no time still once.
    for (int frames = FramesOf(seconds); !done(); --frames) {
        if (frames <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Playthrough::Press(Vec2 position) {
    Release();
    m_Finger = position;
    m_FingerDown = true;
    InputFeed::PointerDown(ToScreen(position));
}

void Playthrough::MoveFinger(Vec2 position) {
    m_Finger = position;
    InputFeed::PointerMove(ToScreen(position));
}

void Playthrough::Release() {
    if (std::exchange(m_FingerDown, false))
        InputFeed::PointerUp(ToScreen(m_Finger));
}

void Playthrough::Drag(Vec2 to, float seconds) {
    const Vec2 from = m_Finger;
    // At least one frame, so that even a drag of zero seconds reaches its end.
    const int frames = std::max(1, FramesOf(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        MoveFinger(Lerp(from, to, float(frame) / float(frames)));
        RunFrame();
    }
}

void Playthrough::Tap(Vec2 position) {
    Press(position);
    for (int frame = 0; frame < kTapFrames; ++frame)
        RunFrame();
    Release();
    RunFrame();
}

Vec2 Playthrough::ToReference(Vec2 screenPosition) {
    return screenPosition / Screen::size() * kReferenceSize;
}

void Playthrough::GoAway(double seconds) {
    m_App->SetPaused(true);
    SkipCalendar(seconds);
    m_App->SetPaused(false);
}

void Playthrough::Shot(const std::filesystem::path& file) {
    graphics().Capture(m_Options.shotFolder / file);
}

Graphics& Playthrough::graphics() {
    if (!m_Graphics) {
        // The display comes before the graphics, and as members they are destroyed the other way
        // round.
        m_Display.emplace(Display::Options{"playtest", Screen::width(), Screen::height(), false});
        m_Graphics.emplace();
        if (m_Options.draw)
            m_Graphics->WarmUp();
    }
    return *m_Graphics;
}

}  // namespace ember::playtest
