#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/RectTransform.h"

namespace ember {

class Camera;

enum class RenderMode {
    Overlay,  ///< Over every camera. A world unit is a screen pixel.
    Camera,   ///< Fills its camera's view; without a camera it is an overlay.
    World,    ///< Stands in the scene like any other object.
};
CONTENT_ENUM(RenderMode, Overlay, Camera, World);

/// The root of a tree of graphics, which are drawn parents first. A canvas below another stands on its own.
class Canvas final : public Component, public Drawable {
public:
    /// Among the canvases of one camera, or among the overlays, the higher is drawn later and is touched first.
    int sortingOrder = 0;
    bool faceCamera = false;  ///< In the world, it is drawn turned toward the viewer.

    static void Describe(Fields<Canvas>& fields);

    RenderMode renderMode() const { return m_RenderMode; }
    void setRenderMode(RenderMode mode);
    Ref<Camera> worldCamera() const { return m_WorldCamera; }
    void setWorldCamera(Ref<Camera> camera);

    /// The camera that it is seen through; empty for an overlay.
    Ref<Camera> viewer() const;
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;
    /// Takes the size and pose that the screen and the camera call for. It happens by itself in every frame.
    void Fit();

    DrawOrder drawOrder() const override;
    void Paint(QuadList& quads, const Camera* camera) override;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    RenderMode m_RenderMode = RenderMode::Overlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
};

/// Scales the canvas on its object with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    Vec2 referenceResolution() const { return m_ReferenceResolution; }
    void setReferenceResolution(Vec2 resolution);
    /// At 0 the canvas is as wide as the reference, and at 1 as high.
    float matchWidthOrHeight() const { return m_Match; }
    void setMatchWidthOrHeight(float match);

    float ScaleFor(Vec2 screenSize) const;

private:
    void OnActivate() override;
    void Refit() const;

    Vec2 m_ReferenceResolution{1080, 1920};
    float m_Match = 0;
};

/// While it is enabled, the graphics of the canvas on its object can be touched.
class GraphicRaycaster final : public Component {};

}  // namespace ember
