/*
 * Draws the world into the default framebuffer, reads pictures back and writes captures as PNG
 * files. Draw serves the requested captures first. It then paints either straight into framebuffer
 * 0, timing the picture for the filter budget, or into a multisampled target that is resolved and
 * copied to the viewport. Both ways go through Parts::Paint, which fills in the shared context
 * before the painter runs. ReadPixels relies on the viewport that the last Draw stored.
 */
#include "platform/render/Graphics.h"

#include "platform/render/FilterBudget.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/ScenePainter.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

#include <SDL_image.h>

namespace ember {
namespace {

constexpr int kSamples = 4;
constexpr Color kBarColor = Color::FromRgb(0x2B2D52);

// Needs a current context, for glGetString returns null without one.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* known) { return name.find(known) != name.npos; });
}

/// A multisampled picture, and the plain one that it is resolved into.
struct SmoothTarget {
    SmoothTarget(int width, int height) : width(width), height(height) {
        Attach(sampled, sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        Attach(sampled, sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
        Attach(resolved, resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }

    // With 0 samples the storage is an ordinary single-sampled one, so this serves both
    // framebuffers.
    void Attach(GLuint framebuffer, GLuint storage, GLenum point, GLenum format, int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, storage);
    }

    // OpenGL ES 3 resolves a multisampled source only into an equal rectangle. The resolve
    // therefore goes to 0, 0, and a second copy from the plain picture can put it anywhere in the
    // window.
    void Copy(GLuint from, GLuint to, int x, int y) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    int width;
    int height;
    gl::Framebuffer sampled;
    gl::Framebuffer resolved;
    gl::Renderbuffer sampledColor;
    gl::Renderbuffer sampledDepth;
    gl::Renderbuffer resolvedColor;
};

// The rows come bottom first. At four bytes a pixel they need no padding under OpenGL's default
// row alignment, so the buffer holds exactly width * height * 4 bytes.
Pixels Read(GLuint framebuffer, const Viewport& area) {
    Pixels pixels{area.width, area.height, 4, std::vector<std::uint8_t>(std::size_t(area.width) * area.height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

void WritePng(const Pixels& pixels, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    // A PNG starts with the top row, so the rows are taken from last to first, and alpha is left
    // out. In a picture 100 wide, row 2, column 3 starts at byte (2 * 100 + 3) * 4 = 812.
    for (int row = pixels.height - 1; row >= 0; --row) {
        for (int column = 0; column < pixels.width; ++column) {
            const auto pixel = pixels.bytes.begin() + (std::ptrdiff_t(row) * pixels.width + column) * 4;
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    }
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // The surface borrows the bytes of rgb without copying them, so rgb has to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), pixels.width, pixels.height, 24, pixels.width * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace

struct Graphics::Parts {
    // Declared before the painter, which is built on it and must be destroyed first.
    gl::Context context;
    gl::ScenePainter painter{context};
    std::optional<SmoothTarget> target;
    Viewport viewport;
    FilterBudget filterBudget;
    bool smooth = !IsSoftwareRasteriser();

    void Paint(GLuint framebuffer, const Viewport& area, bool smoothly) {
        context.framebuffer = framebuffer;
        context.viewport = area;
        context.smooth = smoothly;
        // Edges are filtered only where they are not multisampled.
        context.filtered = !smoothly && filterBudget.affordable();
        context.stats = {};
        context.BindTarget();
        glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
        painter.Paint();
        context.cache.EndPicture();
    }

    /// Leaves the picture in the target's resolved framebuffer.
    void PaintSmoothly(int width, int height) {
        // Storage is made anew only when the size changes. A capture and a Draw of equal size
        // share one target.
        if (!target || target->width != width || target->height != height)
            target.emplace(width, height);
        Paint(target->sampled, {0, 0, width, height}, true);
        target->Copy(target->sampled, target->resolved, 0, 0);
    }
};

Graphics::Graphics() : m_Parts(std::make_unique<Parts>()) {}

Graphics::~Graphics() = default;

bool Graphics::smooth() const {
    return m_Parts->smooth;
}

void Graphics::setSmooth(bool smooth) {
    m_Parts->smooth = smooth;
}

void Graphics::WarmUp() {
    m_Parts->painter.StartRehearsal();
}

void Graphics::Draw(const Viewport& viewport) {
    // The list is emptied before the work begins, so a capture that fails is not tried again in
    // the next Draw. Captures come before the picture because each resets the stats, which should
    // end up as the picture's own.
    for (const std::filesystem::path& file : std::exchange(World::Use<RenderScene>().requestedCaptures, {})) {
        try {
            Capture(file);
        } catch (const std::runtime_error& error) {
            Log::Warning(error.what());
        }
    }

    m_Parts->viewport = viewport;
    if (!m_Parts->smooth) {
        const auto start = std::chrono::steady_clock::now();
        m_Parts->Paint(0, viewport, false);
        // Without this the clock could stop while commands are still queued, and the budget would
        // count too little.
        Finish();
        m_Parts->filterBudget.AddPicture(std::chrono::steady_clock::now() - start);
        return;
    }
    m_Parts->PaintSmoothly(viewport.width, viewport.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // This covers the area around the viewport as well, so it has to come before the copy.
    glClear(GL_COLOR_BUFFER_BIT);
    m_Parts->target->Copy(m_Parts->target->resolved, 0, viewport.x, viewport.y);
}

void Graphics::Draw() {
    Draw({0, 0, Screen::width(), Screen::height()});
}

void Graphics::Finish() {
    glFinish();
}

const Graphics::Stats& Graphics::stats() const {
    return m_Parts->context.stats;
}

Pixels Graphics::ReadPixels() {
    return Read(0, m_Parts->viewport);
}

// Multisampled whatever smooth() says, and left out of the filter budget, which only Draw feeds.
void Graphics::Capture(const std::filesystem::path& file) {
    m_Parts->PaintSmoothly(Screen::width(), Screen::height());
    WritePng(Read(m_Parts->target->resolved, m_Parts->context.viewport), file);
}

void Graphics::RequestCapture(std::filesystem::path file) {
    World::Use<RenderScene>().requestedCaptures.push_back(std::move(file));
}

bool Graphics::captureRequested() {
    return !World::Use<RenderScene>().requestedCaptures.empty();
}

}  // namespace ember
