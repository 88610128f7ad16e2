/*
 * Plays the launch images by the real-time clock. ShowLaunchImg arms the panel, and OnFrame then
 * moves each image through showing and fading out until none is left, when m_OnEnd is called. The
 * controller creates the panel as its view loads and puts up the template at loadingPath when the
 * panel reports its end.
 */
#include "shell/scenes/SplashPanel.h"

#include "core/ResourceManager.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "ui/panel/ViewPath.h"
#include "ui/tween/QTransformAnim.h"
#include "ui/tween/QUIAnimTools.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kGrownScale = 1.2f;

}  // namespace

void LaunchImage::Describe(Fields<LaunchImage>& fields) {
    fields.Add("sprite", &LaunchImage::sprite);
    fields.Add("showTime", &LaunchImage::showTime);
}

void SplashPanel::Describe(Fields<SplashPanel>& fields) {
    fields.Add("splashImg", &SplashPanel::splashImg);
    fields.Add("launchImages", &SplashPanel::launchImages);
}
REGISTER_COMPONENT(SplashPanel);

// With no images the callback runs inside this call, before Init returns.
void SplashPanel::Init(Action onEnd) {
    m_OnEnd = std::move(onEnd);
    if (launchImages.empty())
        Call(m_OnEnd);
    else
        ShowLaunchImg(launchImages, 0);
}

void SplashPanel::ShowLaunchImg(const std::vector<LaunchImage>& images, int /*index*/) {
    if (images.empty())
        return;
    // Stands for the moment before the first image; the next OnFrame raises it to 0.
    m_Index = -1;
    m_InAnim = true;
}

void SplashPanel::OnStart() {
    if (splashImg)
        splashImg->setAlpha(0);
    else
        splashImg = GetInChildren<Image>();
}

void SplashPanel::OnFrame() {
    if (!m_InAnim)
        return;
    // Seconds since the image's showTime ran out, negative while it is still due. An image begun
    // at 10 with a showTime of 2 starts to fade just after 12 and gives way to the next just after
    // 12.2.
    const float overTime = m_Index < 0 ? 0 : Time::realTime() - m_BeginTime - launchImages[m_Index].showTime;
    if (m_Index < 0 || overTime > kFadeTime)
        BeginNextImage();
    else if (overTime > 0 && !std::exchange(m_FadingOut, true))
        FadeOut();
}

void SplashPanel::BeginNextImage() {
    if (++m_Index >= std::ssize(launchImages)) {
        // Cleared before the callback, so that a handler may call ShowLaunchImg without having its
        // restart undone here.
        m_InAnim = false;
        Call(m_OnEnd);
        return;
    }
    const LaunchImage& image = launchImages[m_Index];
    m_BeginTime = Time::realTime();
    m_FadingOut = false;
    GameDebug::Log(Format("显示Image:{0}   time：{1}", m_Index, m_BeginTime));

    splashImg->setSprite(image.sprite);
    splashImg->SetNativeSize();
    AddOnce(m_UIAnimTools).UIAlpha(splashImg, 1, kFadeTime);
    AddOnce(m_TransformAnim).SetCurve(Curve::Linear());
    // Scaling takes the whole showTime, fade-in included, so it ends as the fade-out is due.
    m_TransformAnim->ScaleTo(splashImg->transform(), Vec3(kGrownScale), image.showTime);
}

void SplashPanel::FadeOut() {
    GameDebug::Log(Format("隐藏Image:{0}   time：{1}", m_Index, Time::realTime()));
    AddOnce(m_UIAnimTools).UIAlpha(splashImg, 0, kFadeTime);
}

void SplashSceneDisplayController::Describe(Fields<SplashSceneDisplayController>& fields) {
    fields.Add("loadingPath", &SplashSceneDisplayController::loadingPath);
}
REGISTER_COMPONENT(SplashSceneDisplayController);

void SplashSceneDisplayController::WillLoadView() {
    // A panel that is still there is kept, so loading the view again doesn't restart the splash.
    if (m_Panel)
        return;
    m_Panel = Instantiate(Resources::Require<SplashPanel>(ViewPath::LaunchPanel), transform());
    m_Panel->Init(Bind(&SplashSceneDisplayController::OnSplashEnd));
}

void SplashSceneDisplayController::WillHideView() {
    DestroyObject(m_Panel);
    Destroy(m_Loading);
}

void SplashSceneDisplayController::OnSplashEnd() {
    // If the path yields no template, m_Loading stays empty and nothing follows the splash.
    if (const Ref<SceneObject> loading = ResourceManager::Load<SceneObject>(loadingPath))
        m_Loading = Instantiate(loading);
}

}  // namespace ember
