#pragma once

#include <string>

struct SDL_Window;

namespace ember {

/// A window, or a surface that nobody sees, with a current OpenGL ES 3 context.
class Display {
public:
    struct Options {
        std::string title;
        int width = 540;
        int height = 960;
        bool visible = true;  ///< Without a window it needs no desktop, and cannot be resized.
    };

    /// Throws a std::runtime_error of one sentence when there is no display or no OpenGL ES 3.
    explicit Display(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* window() const { return m_Window; }
    /// On a scaled desktop these exceed the window's size, which is what pointer events are measured in.
    int pixelWidth() const;
    int pixelHeight() const;
    void Present();

private:
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_ShowOnPresent = false;  ///< The window appears with its first picture, or it would flash black.
};

}  // namespace ember
