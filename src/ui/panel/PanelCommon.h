#pragma once

#include "ui/tween/QUIAnimTools.h"

namespace ember {

class Camera;
class Canvas;
class ViewController;

/// The base of every full-screen panel: a canvas on the shared UI camera that fades in when it starts, and is drawn
/// in the order of its display on the stack. A subclass calls the hooks that it overrides first.
class PanelCommon : public Component {
public:
    static constexpr int defaultUIWidth = 1080;
    static constexpr int defaultUIHeight = 1920;
    // The depths of the three kinds of UI camera.
    static constexpr int uiCameraLayer = 5;
    static constexpr int uiFXCameraLayer = 6;
    static constexpr int secondUICameraLayer = 7;

    bool showBackground = false;  ///< Black, behind everything of the panel.
    float backgroundAlpha = 0.75f;
    float showAnimTime = 0.2f;
    float hideAnimTime = 0.4f;
    Curve showAnimCurve = Curve::EaseInOut();
    Curve hideAnimCurve = Curve::EaseInOut();
    bool showDefaultFadeIn = true;
    Ref<SceneObject> uiSecondLayer;  ///< Drawn by a camera of its own, above the UI effects.

    static void Describe(Fields<PanelCommon>& fields);

    /// The shared cameras. Each is made when it is first asked for in a scene.
    static Ref<Camera> uiCamera();
    static Ref<Camera> uiFXCamera();
    static void setUiCamera(Ref<Camera> camera) { s_UICam = camera; }
    static void setUiFXCamera(Ref<Camera> camera) { s_UIFXCam = camera; }
    static Ref<Camera> NewUICamera(int screenWidth, int screenHeight, int depth, LayerMask layerMask, std::string name);
    static void InitUICanvas(Canvas& canvas, Ref<Camera> worldCam, int screenWidth, int screenHeight);
    /// 0 to scale by the width, 1 by the height.
    static float GetScalerMatch();
    static void SetUIStretchAll(RectTransform& rect);

    void SetViewController(Ref<ViewController> controller);
    /// The sorting order.
    int layer() const { return m_layer; }
    void setLayer(int layer);

    virtual void PlayShowAnim();
    /// The panel stays active, and transparent, until its display destroys it.
    virtual void PlayHideAnim();
    /// The handler of a back button.
    void GoBack() { GoBackToView(); }
    /// Covers the panel with something unseen that takes every touch.
    void BlockInteract();
    void ReleaseBlock();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() final;
    void OnRemove() override;

    virtual void OnShowAnimEnd() {}
    virtual void OnHideAnimEnd() {}
    virtual void GoBackToView() {}

    /// Takes the present alphas as those that the panel fades in to.
    void CaptureAlphas();
    /// From the present alphas, along the tool's curve. Ends in OnShowAnimEnd.
    void FadeToCapturedAlphas(float time);

    Ref<QUIAnimTools> m_UIAnimTools;
    Ref<Canvas> m_UICanvas;
    Ref<SceneObject> m_BlackBG;
    Ref<ViewController> m_Controller;
    QUIAnimTools::Alphas m_ImgAlphas;
    QUIAnimTools::Alphas m_TextAlphas;
    QUIAnimTools::Alphas m_RawImgAlphas;
    QUIAnimTools::Alphas m_TmptxtAlphas;

private:
    void CreateSecondLayer();
    void CreateBackground();

    static inline Ref<Camera> s_UICam;
    static inline Ref<Camera> s_UIFXCam;

    int m_layer = 0;
    Ref<Camera> secondLayerUICam;
    Ref<Canvas> m_SecondUICanvas;
    Ref<Text> m_BlockEventUI;
};

}  // namespace ember
