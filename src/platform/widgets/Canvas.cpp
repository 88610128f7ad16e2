/*
 * Gives each canvas the size and pose that the screen, its scaler and its camera call for, and
 * hands it to the painter. Fit does the work: it runs on creation, on activation, after a setter
 * and before each paint, so a canvas follows a changing screen by itself. Active canvases are
 * listed in the world's Widgets, which also holds the edge strip that other canvases make room
 * for.
 */
#include "platform/widgets/Canvas.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/Widgets.h"

namespace ember {
namespace {

void SetWorldPose(Transform& transform, Vec3 position, Quat rotation, Vec3 scale) {
    if (const Ref<Transform> parent = transform.parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = Inverse(parent->rotation()) * rotation;
        scale /= parent->worldScale();
    }
    const bool changed = position != transform.localPosition() || rotation != transform.localRotation() ||
                         scale != transform.localScale();
    // Fit runs in each paint, so an unmoved transform is left alone. A parent scaled to zero makes
    // the division above not finite, and then the old pose stays.
    if (changed && IsFinite(position) && IsFinite(scale))
        transform.SetLocalPose(position, rotation, scale);
}

/// What the edge strip takes from a canvas, in that canvas's units.
Insets TakenByEdgeStrip(const Canvas& canvas) {
    const Ref<RectTransform> strip = World::Use<Widgets>().edgeStrip;
    const Ref<Canvas> holder = strip && strip->running() ? strip->GetInParents<Canvas>() : nullptr;
    // An overlay at or above the strip's canvas keeps its whole area, while a canvas seen through
    // a camera gives way whatever its order.
    if (!holder || (!canvas.viewer() && canvas.sortingOrder >= holder->sortingOrder))
        return {};
    // Converted by way of pixels: 50 units at a scale of 2 are 100 pixels, or 25 units of a canvas
    // at a scale of 4.
    const float height = strip->size().y * holder->scaleFactor() / canvas.scaleFactor();
    return strip->pivot().y < 0.5f ? Insets{.bottom = height} : Insets{.top = height};
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::m_RenderMode);
    fields.Add("worldCamera", &Canvas::m_WorldCamera);
    fields.Add("planeDistance", &Canvas::m_PlaneDistance);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("faceCamera", &Canvas::faceCamera);
}
REGISTER_COMPONENT(Canvas);

void Canvas::setRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    Fit();
}

void Canvas::setWorldCamera(Ref<Camera> camera) {
    m_WorldCamera = camera;
    Fit();
}

Ref<Camera> Canvas::viewer() const {
    if (m_RenderMode == RenderMode::Overlay)
        return {};
    // In Camera mode a missing camera stays empty, which makes the canvas an overlay; in World
    // mode the main camera steps in.
    return m_WorldCamera || m_RenderMode == RenderMode::Camera ? m_WorldCamera : Camera::main();
}

float Canvas::scaleFactor() const {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(Screen::size()) : 1;
}

void Canvas::Fit() {
    if (m_RenderMode == RenderMode::World)
        return RectTransform::Of(*this).Drive(std::nullopt);

    const float scale = scaleFactor();
    const Vec2 size = Screen::size() / scale;
    const Rect whole{size * -0.5f, size * 0.5f};
    RectTransform::Of(*this).Drive(whole.Inset(TakenByEdgeStrip(*this)));
    if (const Ref<Camera> camera = viewer()) {
        const Transform& eye = camera->transform();
        // The scale spreads the view's height at that distance over the canvas's height: a half
        // extent of 5 and 2000 units give 10 / 2000 = 0.005.
        SetWorldPose(transform(), eye.position() + eye.forward() * m_PlaneDistance, eye.rotation(),
                     Vec3(2 * camera->HalfExtentAt(m_PlaneDistance).y / size.y));
    } else {
        SetWorldPose(transform(), {Screen::size() * 0.5f, 0}, Quat(), Vec3(scale));
    }
}

DrawOrder Canvas::drawOrder() const {
    if (m_RenderMode != RenderMode::World) {
        const Camera* camera = viewer().get();
        return {.space = camera ? DrawSpace::Camera : DrawSpace::Overlay, .order = sortingOrder, .camera = camera};
    }
    // Twice the rectangle, for children that stick out.
    const float radius = Length(Vec3(RectTransform::Of(*this).size(), 0) * transform().worldScale());
    // A 6 by 8 rectangle has a half diagonal of 5 and gets 10; a tiny one still gets 1.
    return {DrawSpace::World, sortingOrder, object().layer(), transform().position(), std::max(radius, 1.0f)};
}

void Canvas::Paint(QuadList& quads, const Camera* camera) {
    Fit();
    Painter::PaintCanvas(quads, *this, camera);
}

void Canvas::OnCreate() {
    Fit();
}

void Canvas::OnActivate() {
    World::Use<Widgets>().canvases.emplace_back(this);
    SetDrawn(true);
    Fit();
}

void Canvas::OnDeactivate() {
    std::erase(World::Use<Widgets>().canvases, Ref(this));
    SetDrawn(false);
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::m_ReferenceResolution);
    fields.Add("matchWidthOrHeight", &CanvasScaler::m_Match);
    // ScaleFor divides by both sides of this size.
    fields.Check([](const CanvasScaler& scaler) -> std::string {
        const Vec2 size = scaler.m_ReferenceResolution;
        return size.x > 0 && size.y > 0 ? "" : "referenceResolution must be above zero";
    });
}
REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    m_ReferenceResolution = resolution;
    Refit();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    m_Match = match;
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // A weighted geometric mean of both ratios. A screen of 1080 by 2400 against 1080 by 1920 has
    // the ratios 1 and 1.25, which gives 1 at a match of 0, 1.25 at 1 and about 1.12 at 0.5.
    const Vec2 ratio = screenSize / m_ReferenceResolution;
    return std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
}

void CanvasScaler::OnActivate() {
    Refit();
}

void CanvasScaler::Refit() const {
    if (const Ref<Canvas> canvas = Get<Canvas>())
        canvas->Fit();
}

REGISTER_COMPONENT(GraphicRaycaster);

}  // namespace ember
