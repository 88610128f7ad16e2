/*
 * Maps points between an object's own plane and the screen by one matrix, fixed when the view is
 * built. Points go out through the matrix and come back by a ray that meets the plane as drawn, so
 * that both ways agree.
 */
#include "platform/widgets/CanvasView.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace ember {

CanvasView::CanvasView(const Canvas& canvas) : CanvasView(canvas, canvas.viewer().get()) {}

CanvasView::CanvasView(const Canvas& canvas, const Camera* camera)
    : m_Camera(camera), m_InWorld(canvas.renderMode() == RenderMode::World) {
    if (!m_InWorld) {
        const Vec3 flatten{Vec2(canvas.scaleFactor()), 0};
        // Undoes the canvas's own pose, then scales its units to pixels from the middle of the
        // screen, with z flattened to 0.
        m_Matrix = Compose({Screen::size() * 0.5f, 0}, Quat(), flatten) * glm::inverse(canvas.transform().matrix());
    } else if (canvas.faceCamera && camera) {
        m_Matrix = TurnToFace(canvas.transform(), *camera);
    }
}

Vec2 CanvasView::ToScreen(const Transform& space, Vec2 local) const {
    const Vec3 point = m_Matrix * Vec4(space.TransformPoint({local, 0}), 1);
    return m_InWorld && m_Camera ? m_Camera->WorldToScreenPoint(point) : point;
}

Rect CanvasView::ToScreen(const Transform& space, const Rect& local) const {
    const Vec2 first = ToScreen(space, local.min);
    Rect box{first, first};
    for (const Vec2& fraction : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 corner = ToScreen(space, local.PointAt(fraction));
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
    return box;
}

std::optional<Vec2> CanvasView::ToLocal(const Transform& space, Vec2 screen) const {
    // A flattened canvas lies at z = 0, so its ray starts one unit in front.
    const Ray ray = m_InWorld && m_Camera ? m_Camera->ScreenPointToRay(screen) : Ray{{screen, -1}, kForward};
    const Mat4 drawn = m_Matrix * space.matrix();
    // The local x and y, and the distance along the ray, at which the ray meets the object's plane.
    const glm::mat3 axes(Vec3{drawn[0]}, Vec3{drawn[1]}, -ray.direction);
    // Solves origin + t * direction = position + x * X axis + y * Y axis for x, y and t. A plane
    // that is edge-on or collapsed has no inverse, which shows as values that are not finite.
    const Vec3 meeting = glm::inverse(axes) * (ray.origin - Vec3(drawn[3]));
    if (!IsFinite(meeting) || meeting.z < 0)
        return std::nullopt;
    return Vec2(meeting);
}

bool CanvasView::Covers(const Transform& space, const Rect& local, Vec2 screen) const {
    const std::optional<Vec2> point = ToLocal(space, screen);
    return point && local.Contains(*point);
}

Mat4 CanvasView::TurnToFace(const Transform& object, const Camera& camera) {
    const Quat turn = camera.transform().rotation() * Inverse(object.rotation());
    // The shift p - turn * p keeps the object's own position where it is.
    return Compose(object.position() - turn * object.position(), turn, Vec3(1));
}

bool CanvasView::Includes(const Transform& child) {
    return child.object().activeInHierarchy() && !child.object().destroyed() && !child.Get<Canvas>();
}

}  // namespace ember
