/*
 * Joins the app to an SDL window: it sizes the window, feeds events into the input and the world,
 * and runs the loop that steps and draws the game. Run handles events, then runs the frames that
 * FramePacer says are due, then draws once. Resize keeps the viewport that both Draw and ToScreen
 * use, so that picture and touches agree. While m_Paused is set the loop sleeps until an event
 * arrives, and only an event can clear it.
 */
#include "platform/app/GameWindow.h"

#include "platform/app/FramePacer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ResourceTree.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

namespace ember {
namespace {

constexpr PixelSize kDefaultSize{Screen::kDefaultWidth, Screen::kDefaultHeight};
constexpr PixelSize kSmallestSize{180, 320};
constexpr int kIconSize = 128;
/// How much of the desktop's height the window takes.
constexpr float kDesktopShare = 0.9f;

}  // namespace

// The picture is as high as the window and at most three quarters as wide as that, centred between
// bars: 1600x1200 gives a width of 900 at x 350. A narrower window is filled. The lower bound of 1
// keeps the size from reaching zero.
Viewport FitPicture(PixelSize window) {
    const int width = std::max(1, std::min(window.width, window.height * 3 / 4));
    return {(window.width - width) / 2, 0, width, std::max(1, window.height)};
}

GameWindow::GameWindow(App& app, std::optional<PixelSize> size)
    : m_App(app), m_Display({"Emberspike", size.value_or(kDefaultSize).width, size.value_or(kDefaultSize).height}) {
    if (!size)
        FitToDesktop();
    SDL_SetWindowMinimumSize(m_Display.window(), kSmallestSize.width, kSmallestSize.height);
    SetIcon();
    Resize();
    m_Graphics.WarmUp();

    // The game makes the mouse a finger by itself; SDL doing so too would double every touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    Device::Attach();
    Haptics::Attach();
    World::Use<AudioDevice>().OpenSpeakers();
}

void GameWindow::FitToDesktop() {
    SDL_Window* window = m_Display.window();
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0)
        return;
    // One unit of a 9:16 shape, limited by height and by width: a usable area of 1920x1040 gives
    // min(936 / 16, 1920 / 9) = 58, and so a window of 522x928.
    const int unit = std::min(int(float(desktop.h) * kDesktopShare) / 16, desktop.w / 9);
    SDL_SetWindowSize(window, unit * 9, unit * 16);
    SDL_SetWindowPosition(window, desktop.x + (desktop.w - unit * 9) / 2, desktop.y + (desktop.h - unit * 16) / 2);
}

void GameWindow::SetIcon() {
    const auto file = Resources::FindFile("Sprites/AppIcon", ".svg");
    SDL_RWops* source = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr;
    if (!source)
        return;
    // SDL copies the surface for the icon, so it can be freed at once. This call leaves the stream
    // open, so it is closed below whether or not the image loads.
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconSize, kIconSize)) {
        SDL_SetWindowIcon(m_Display.window(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(source);
}

void GameWindow::Run() {
    World& world = m_App.world();
    FramePacer pacer(FramePacer::Clock::now());
    while (!world.quitting()) {
        SDL_Event event;
        if (m_Paused) {
            if (SDL_WaitEvent(&event))
                Handle(event);
            // Starts the clock afresh, or the time spent paused would count as frames that are
            // due.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer.wakeTime(Device::targetFrameRate()));
        while (SDL_PollEvent(&event))
            Handle(event);
        if (m_Paused)
            continue;
        // Several frames may go by for one picture: at a target rate of 30, two are normally due
        // each time.
        for (int frames = pacer.TakeDueFrames(FramePacer::Clock::now()); frames > 0 && !world.quitting(); --frames)
            world.RunFrame();
        m_Graphics.Draw(m_Viewport);
        m_Display.Present();
    }
}

void GameWindow::Resize() {
    m_Viewport = FitPicture({m_Display.pixelWidth(), m_Display.pixelHeight()});
    Screen::SetSize(m_Viewport.width, m_Viewport.height);
}

void GameWindow::Handle(const SDL_Event& event) {
    const auto mouse = [&](auto& what) { return ToScreen({what.x, what.y}); };
    // SDL gives fingers as fractions of the window and the mouse in window units; ToScreen expects
    // the latter.
    const auto finger = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize()); };
    const bool down = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN;

    switch (event.type) {
    case SDL_QUIT: World::Quit(); break;  // SDL reports SIGINT and SIGTERM so too.
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_FINGERDOWN: InputFeed::PointerDown(finger(), event.tfinger.fingerId); break;
    case SDL_FINGERMOTION: InputFeed::PointerMove(finger(), event.tfinger.fingerId); break;
    case SDL_FINGERUP: InputFeed::PointerUp(finger(), event.tfinger.fingerId); break;
    case SDL_MOUSEMOTION: InputFeed::PointerMove(mouse(event.motion)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            (down ? InputFeed::PointerDown : InputFeed::PointerUp)(mouse(event.button), InputFeed::kMouse);
        else if (event.button.button == SDL_BUTTON_RIGHT)
            InputFeed::RightButton(down);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyFromName(SDL_GetKeyName(event.key.keysym.sym)); key && !event.key.repeat)
            (down ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
        break;
    default: break;
    }
}

void GameWindow::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: Resize(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_App.world().SetFocused(true); break;
    // The release of a held key or pointer may go to another window from now on, so input is
    // cancelled before the world hears of the change.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        InputFeed::CancelAll();
        m_App.world().SetFocused(false);
        break;
    default: break;
    }
}

void GameWindow::SetPaused(bool paused) {
    // Several events can report the same change, such as restored and shown; only a real change
    // reaches the app.
    if (std::exchange(m_Paused, paused) != paused)
        m_App.SetPaused(paused);
}

// From window units with y down to pixels of the picture with y up. In a window of 800x600 units
// and 1600x1200 pixels, with the viewport at x 350, (400, 150) becomes (800, 300) from the top and
// then (450, 900). Points on the side bars fall outside the picture's width.
Vec2 GameWindow::ToScreen(Vec2 inWindow) const {
    const Vec2 pixels(m_Display.pixelWidth(), m_Display.pixelHeight());
    const Vec2 fromTop = inWindow / windowSize() * pixels;
    return {fromTop.x - float(m_Viewport.x), pixels.y - fromTop.y - float(m_Viewport.y)};
}

Vec2 GameWindow::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Display.window(), &width, &height);
    // At least 1, because ToScreen divides by it.
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace ember
