#pragma once

#include "platform/widgets/Canvas.h"

namespace ember {

/// How a canvas is seen at this moment. It is drawn in screen pixels, or in the world when it stands there.
class CanvasView {
public:
    explicit CanvasView(const Canvas& canvas);
    CanvasView(const Canvas& canvas, const Camera* camera);

    bool inWorld() const { return m_InWorld; }
    /// From the world to where it is drawn.
    const Mat4& matrix() const { return m_Matrix; }

    Vec2 ToScreen(const Transform& space, Vec2 local) const;
    /// The upright box around it.
    Rect ToScreen(const Transform& space, const Rect& local) const;
    /// Nothing when the space is seen edge-on, is scaled to nothing, or lies behind the camera.
    std::optional<Vec2> ToLocal(const Transform& space, Vec2 screen) const;
    bool Covers(const Transform& space, const Rect& local, Vec2 screen) const;

    /// What turns an object of the world about its own position to face the camera.
    static Mat4 TurnToFace(const Transform& object, const Camera& camera);
    /// Whether a child is drawn with its parent's canvas.
    static bool Includes(const Transform& child);

private:
    const Camera* m_Camera;
    bool m_InWorld;
    Mat4 m_Matrix{1};
};

}  // namespace ember
