/*
 * Sets up a panel's canvas, fades the panel in and out, and gives it its place in the drawing
 * order. OnCreate makes the tween tool and the canvas, then the second layer and the backdrop if
 * they are wanted. OnStart captures the alphas to fade in to, plays the show and moves the second
 * layer's camera and canvas out beside the panel, which is why later hooks must switch off and
 * destroy them separately. The shared cameras are kept in statics and made on demand, while the
 * second layer's camera belongs to one panel.
 */
#include "ui/panel/PanelCommon.h"

#include "core/ResourceManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/navigation/ViewControllerNav.h"

namespace ember {

namespace {

constexpr char kCameraTemplate[] = "Scene/Common/UICamera";
constexpr float kCameraZ = 10;
constexpr float kBackgroundZ = 10;
constexpr int kSecondLayerOrder = 99;
/// From this width over height on, a canvas scales by the screen's height.
constexpr float kWideAspect = 1.7777778f;

Ref<Camera> NewSharedCamera(int depth, std::string_view layer, std::string name) {
    return PanelCommon::NewUICamera(PanelCommon::defaultUIWidth, PanelCommon::defaultUIHeight, depth,
                                    Layers::Mask(layer), std::move(name));
}

}  // namespace

void PanelCommon::Describe(Fields<PanelCommon>& fields) {
    fields.Add("showBackground", &PanelCommon::showBackground);
    fields.Add("backgroundAlpha", &PanelCommon::backgroundAlpha);
    fields.Add("showAnimTime", &PanelCommon::showAnimTime);
    fields.Add("hideAnimTime", &PanelCommon::hideAnimTime);
    fields.Add("showAnimCurve", &PanelCommon::showAnimCurve);
    fields.Add("hideAnimCurve", &PanelCommon::hideAnimCurve);
    fields.Add("showDefaultFadeIn", &PanelCommon::showDefaultFadeIn);
    fields.Add("uiSecondLayer", &PanelCommon::uiSecondLayer);
    fields.Handler("GoBack", &PanelCommon::GoBack);
}
REGISTER_COMPONENT(PanelCommon);

Ref<Camera> PanelCommon::uiCamera() {
    if (!s_UICam)
        s_UICam = NewSharedCamera(uiCameraLayer, "UI", "UICamera");
    return s_UICam;
}

Ref<Camera> PanelCommon::uiFXCamera() {
    if (!s_UIFXCam)
        s_UIFXCam = NewSharedCamera(uiFXCameraLayer, "TransparentFX", "UIFXCamera");
    return s_UIFXCam;
}

Ref<Camera> PanelCommon::NewUICamera(int screenWidth, int screenHeight, int depth, LayerMask layerMask,
                                     std::string name) {
    // A copy of the template takes only its name from the arguments. The size, depth and mask
    // count only for the camera built below.
    if (const Ref<Camera> source = ResourceManager::Load<Camera>(kCameraTemplate)) {
        const Ref<Camera> copy = Instantiate(source);
        copy->object().setName(std::move(name));
        return copy;
    }
    const int halfWidth = screenWidth / 2;
    const int halfHeight = screenHeight / 2;
    const Ref<Camera> camera = SceneObject::Create(std::move(name))->Add<Camera>();
    // For 1080 by 1920 the camera sits at x 540, y 960, and its orthographic size of 960 is half
    // the height that it sees.
    camera->transform().setPosition({halfWidth, halfHeight, kCameraZ});
    camera->orthographic = true;
    camera->orthographicSize = float(halfHeight);
    camera->depth = float(depth);
    // Clearing only the depth keeps the picture that cameras of a lower depth have already drawn.
    camera->clearMode = ClearMode::Depth;
    camera->backgroundColor = kBlack;
    camera->cullingMask = layerMask;
    return camera;
}

void PanelCommon::InitUICanvas(Canvas& canvas, Ref<Camera> worldCam, int screenWidth, int screenHeight) {
    canvas.object().setLayer(Layers::Index("UI"));
    canvas.setRenderMode(RenderMode::Camera);
    canvas.setWorldCamera(worldCam);
    // GetOrAdd keeps a scaler that the canvas already has, so this also works on a canvas that was
    // set up before.
    const Ref<CanvasScaler> scaler = canvas.GetOrAdd<CanvasScaler>();
    scaler->setReferenceResolution({screenWidth, screenHeight});
    scaler->setMatchWidthOrHeight(GetScalerMatch());
    canvas.GetOrAdd<GraphicRaycaster>();
}

float PanelCommon::GetScalerMatch() {
    return Screen::aspect() < kWideAspect ? 0 : 1;
}

void PanelCommon::SetUIStretchAll(RectTransform& rect) {
    rect.Stretch();
}

void PanelCommon::OnCreate() {
    m_UIAnimTools = GetOrAdd<QUIAnimTools>();
    m_UICanvas = GetOrAdd<Canvas>();
    InitUICanvas(*m_UICanvas, uiCamera(), defaultUIWidth, defaultUIHeight);
    if (uiSecondLayer)
        CreateSecondLayer();
    if (showBackground)
        CreateBackground();
}

// Moves uiSecondLayer out of the panel to a canvas with its own camera, whose depth of 7 is above
// the effects camera's 6. setLayer doesn't touch this canvas, so its sorting order doesn't follow
// the stack.
void PanelCommon::CreateSecondLayer() {
    secondLayerUICam = NewSharedCamera(secondUICameraLayer, "UI", "SecondLayerUICamera");
    m_SecondUICanvas = SceneObject::Create("SecondLayer")->Add<Canvas>();
    InitUICanvas(*m_SecondUICanvas, secondLayerUICam, defaultUIWidth, defaultUIHeight);
    m_SecondUICanvas->sortingOrder = kSecondLayerOrder;

    uiSecondLayer->transform().SetParent(m_SecondUICanvas->transform(), Keep::Local);
    uiSecondLayer->transform().setLocalScale(Vec3(1));
    SetUIStretchAll(RectTransform::Of(*uiSecondLayer));
}

void PanelCommon::CreateBackground() {
    m_BlackBG = SceneObject::Create("black", transform());
    const Ref<Transform> parent = transform().parent();
    m_BlackBG->setLayer(parent ? parent->object().layer() : Layers::Index("UI"));
    // The first sibling is drawn first, which puts the backdrop behind the rest of the panel.
    m_BlackBG->transform().setSiblingIndex(0);

    const Ref<Image> image = m_BlackBG->Add<Image>();
    image->setColor(kBlack.WithAlpha(backgroundAlpha));
    image->setRaycastTarget(true);
    RectTransform& rect = image->rectTransform();
    SetUIStretchAll(rect);
    rect.setAnchoredPosition3D({rect.anchoredPosition(), kBackgroundZ});
}

void PanelCommon::OnStart() {
    if (showDefaultFadeIn) {
        // The capture must come before PlayShowAnim, which sets the alphas to 0; taken afterwards,
        // the targets would be 0 and the panel would stay unseen.
        CaptureAlphas();
        PlayShowAnim();
    }
    const Ref<Transform> home = m_Controller ? Ref(m_Controller->transform()) : transform().parent();
    if (secondLayerUICam)
        secondLayerUICam->transform().SetParent(home);
    if (m_SecondUICanvas)
        m_SecondUICanvas->transform().SetParent(home);
}

// The second canvas is not a child of the panel, so switching the panel off would leave it
// showing.
void PanelCommon::OnDeactivate() {
    SetActive(m_SecondUICanvas, false);
}

void PanelCommon::OnRemove() {
    if (secondLayerUICam) {
        secondLayerUICam->setEnabled(false);
        Destroy(secondLayerUICam->object());
    }
    DestroyObject(m_SecondUICanvas);
}

// The index is read once, at this call. A later change in the stack reaches the canvas only
// through another call here or to setLayer.
void PanelCommon::SetViewController(Ref<ViewController> controller) {
    m_Controller = controller;
    if (controller && controller->parentNav())
        setLayer(controller->parentNav()->GetIndex(controller));
}

void PanelCommon::setLayer(int layer) {
    m_layer = layer;
    if (m_UICanvas)
        m_UICanvas->sortingOrder = layer;
}

void PanelCommon::CaptureAlphas() {
    QUIAnimTools::GetImgTxtAlpha(*this, m_ImgAlphas, m_TextAlphas, m_RawImgAlphas, m_TmptxtAlphas);
}

void PanelCommon::FadeToCapturedAlphas(float time) {
    m_UIAnimTools->UIAlpha(this, m_ImgAlphas, m_TextAlphas, m_RawImgAlphas, m_TmptxtAlphas, time,
                           Bind(&PanelCommon::OnShowAnimEnd));
}

// Does nothing before OnCreate has set the tween tool. The captured lists are apart from the live
// alphas, so clearing those to 0 gives the fade its start without losing its targets.
void PanelCommon::PlayShowAnim() {
    if (!m_UIAnimTools)
        return;
    m_UIAnimTools->curve = showAnimCurve;
    QUIAnimTools::SetImgTxtAlpha(this, 0);
    FadeToCapturedAlphas(showAnimTime);
}

// The captured alphas stay as they were, so a later show can still fade back to them. The bound
// hook is virtual, and a subclass's override runs at the end.
void PanelCommon::PlayHideAnim() {
    if (!m_UIAnimTools)
        return;
    m_UIAnimTools->curve = hideAnimCurve;
    m_UIAnimTools->UIAlpha(this, 0, hideAnimTime, Bind(&PanelCommon::OnHideAnimEnd));
}

// A text without content draws nothing but still takes touches. Calls are not counted: after two
// of them, one ReleaseBlock lifts the block.
void PanelCommon::BlockInteract() {
    if (m_BlockEventUI)
        return;
    m_BlockEventUI = SceneObject::Create("Block", transform())->Add<Text>();
    m_BlockEventUI->setRaycastTarget(true);
    SetUIStretchAll(m_BlockEventUI->rectTransform());
}

void PanelCommon::ReleaseBlock() {
    DestroyObject(m_BlockEventUI);
}

}  // namespace ember
