#pragma once

#include "platform/render/Texture.h"

#include <filesystem>
#include <memory>

namespace ember {

/// Pixels of the default framebuffer, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws the current world. It needs a current OpenGL ES 3 context for as long as it lasts, and may outlive a world.
class Graphics {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int shadowTriangles = 0;
    };

    Graphics();
    ~Graphics();

    /// Multisampled edges and softer shadows: on by default on a GPU, off on a software rasteriser. There the edges
    /// are filtered instead, for as long as the pictures leave time for it.
    bool smooth() const;
    void setSmooth(bool smooth);

    /// Has the first pictures of a lit scene compile the shaders that would otherwise stall its play.
    void WarmUp();

    /// The viewport should be as large as the Screen; around it are bars. Writes any capture that was requested.
    void Draw(const Viewport& viewport);
    /// Into the bottom left corner, as large as the Screen.
    void Draw();
    /// Waits until the picture is complete.
    void Finish();
    /// Of the last picture.
    const Stats& stats() const;
    /// The last picture. Call it before Display::Present.
    Pixels ReadPixels();
    /// Draws a smooth picture of its own and writes it as a PNG, making the folder. Throws when it cannot.
    void Capture(const std::filesystem::path& file);

    /// Has the next Draw write a PNG. A failure is logged.
    static void RequestCapture(std::filesystem::path file);
    static bool captureRequested();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace ember
