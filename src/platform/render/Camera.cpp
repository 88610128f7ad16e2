/*
 * Turns a camera's settings and its object's pose into matrices and into conversions between
 * world, viewport and screen points. HalfExtentAt underlies both, so what the projection shows and
 * what the conversions return agree. Activation and deactivation keep the camera in the
 * RenderScene list that main() searches.
 */
#include "platform/render/Camera.h"

#include "platform/content/Fields.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ember {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearMode", &Camera::clearMode);
    fields.Add("backgroundColor", &Camera::backgroundColor);
}
REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* camera : World::Use<RenderScene>().cameras) {
        if (!camera->running())
            continue;
        if (camera->object().tag() == "MainCamera")
            return camera;
        if (!fallback && !camera->orthographic)
            fallback = camera;
    }
    return fallback;
}

void Camera::OnActivate() {
    World::Use<RenderScene>().cameras.push_back(this);
}

void Camera::OnDeactivate() {
    std::erase(World::Use<RenderScene>().cameras, this);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const float aspect = Screen::aspect();
    // At half the reference aspect this is 2. The half height doubles, so half * aspect comes to
    // the same half width as at the reference.
    const float widening = std::max(1.0f, Screen::kReferenceAspect / aspect);
    const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2) * widening;
    return {half * aspect, half};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 seen = Inverse(transform().rotation()) * (world - transform().position());
    // A point level with a perspective camera would otherwise divide by zero. A negative z passes
    // through, so a point behind such a camera comes out mirrored about the centre.
    const Vec2 half = HalfExtentAt(std::abs(seen.z) < kTinyLength ? kTinyLength : seen.z);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // Undoes WorldToViewportPoint: where the half width is 5, a viewport x of 0.75 becomes 0.5 and
    // then 2.5.
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return transform().position() + transform().rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::size(), 1));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::viewMatrix() const {
    // glm::translate multiplies on the right, so a point is first moved and then turned.
    return glm::translate(glm::mat4_cast(Inverse(transform().rotation())), -transform().position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = HalfExtentAt(1);
    if (orthographic)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // At distance 1 the half height is the tangent of half the angle, so the arctangent gives back
    // the angle, widening included.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip);
}

}  // namespace ember
