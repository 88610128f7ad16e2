#include "platform/render/Display.h"

#include "platform/services/Format.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <utility>

namespace ember {
namespace {

/// SDL settles for these when it finds no desktop.
bool IsWindowless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// A software rasteriser takes and frees megabytes in every picture. Were they handed back to the system each time,
/// faulting them in again could take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace

Display::Display(const Options& options) {
    const auto fail = [this](std::string_view what) {
        const std::string sentence = Format("{} ({}).", what, SDL_GetError());
        Close();
        throw std::runtime_error(sentence);
    };

    KeepFreedMemory();
    // With a window, SIGINT and SIGTERM arrive as its quit event; without one nobody would read that.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.visible ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!options.visible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR"))  // Wayland cannot work without it, and would say so aloud.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
    if (options.visible && IsWindowless(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        fail("There is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_HIDDEN | (options.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    m_ShowOnPresent = options.visible;
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | flags);
    if (m_Window)
        m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        fail("The graphics driver does not offer OpenGL ES 3");
    SDL_GL_SetSwapInterval(options.visible ? 1 : 0);
}

Display::~Display() {
    Close();
}

void Display::Close() {
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::pixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, nullptr);
    return width;
}

int Display::pixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, nullptr, &height);
    return height;
}

void Display::Present() {
    if (std::exchange(m_ShowOnPresent, false))
        SDL_ShowWindow(m_Window);
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace ember
