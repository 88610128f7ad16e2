#pragma once

#include "platform/app/App.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"

union SDL_Event;

namespace ember {

/// Where the picture goes in a window: all of it, or between bars when the window is wider than 3:4.
Viewport FitPicture(PixelSize window);

/// The window that a person plays in. It feeds the app its input, keeps its pace and shows its picture.
class GameWindow {
public:
    /// With no size it fits the desktop at 9:16. Throws one sentence when no window can be had.
    GameWindow(App& app, std::optional<PixelSize> size);

    /// Until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
    void Run();

private:
    void FitToDesktop();
    void SetIcon();
    void Resize();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetPaused(bool paused);
    /// From the window's own units, measured from its top left, to pixels of the picture.
    Vec2 ToScreen(Vec2 inWindow) const;
    Vec2 windowSize() const;

    App& m_App;
    Display m_Display;
    Graphics m_Graphics;
    Viewport m_Viewport;
    bool m_Paused = false;
};

}  // namespace ember
