/*
 * Plays a toast's entry and exit by running an alpha fade and a scale tween side by side. Show
 * resets both to 0 and raises them to 1; Hide fades out, swells the toast and destroys its object
 * at the end. Hence a toast serves for one showing, and isShowing turns false as soon as the exit
 * begins.
 */
#include "ui/toast/ToastTips.h"

#include "core/DelayDestroy.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QTransformAnim.h"
#include "ui/tween/QUIAnimTools.h"

namespace ember {

namespace {

constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.4f;
constexpr float kHiddenScale = 1.5f;
constexpr float kEffectLifeTime = 5;

}  // namespace

void TipsBase::Describe(Fields<TipsBase>& fields) {
    fields.Add("contentText", &TipsBase::contentText);
    fields.Add("animCurve", &TipsBase::animCurve);
}
REGISTER_COMPONENT(TipsBase);

void TipsBase::OnCreate() {
    m_UIAnimTools = GetOrAdd<QUIAnimTools>();
    m_UIAnimTools->InitCurve(animCurve);
    CachedInChildren(contentText);
}

void TipsBase::SetContent(std::string content) {
    if (contentText)
        contentText->setText(std::move(content));
}

void ToastTips::Describe(Fields<ToastTips>& fields) {
    fields.Inherit<TipsBase>();
    fields.Add("alphaFadeInCurve", &ToastTips::alphaFadeInCurve);
    fields.Add("alphaFadeOutCurve", &ToastTips::alphaFadeOutCurve);
    fields.Add("scaleFadeInCurve", &ToastTips::scaleFadeInCurve);
    fields.Add("scaleFadeOutCurve", &ToastTips::scaleFadeOutCurve);
    fields.Add("fxPref", &ToastTips::fxPref);
}
REGISTER_COMPONENT(ToastTips);

void ToastTips::OnCreate() {
    TipsBase::OnCreate();
    // Keeps the source effect hidden; Show activates each copy itself.
    SetActive(fxPref, false);
}

void ToastTips::Show() {
    m_IsShowing = true;
    // One tool fades both ways, so its curve is switched before each fade starts.
    m_UIAnimTools->curve = alphaFadeInCurve;
    QUIAnimTools::SetImgTxtAlpha(this, 0);
    m_UIAnimTools->UIAlpha(this, 1, kShowTime);
    // Must come before ScaleTo, which reads the current scale as its starting point.
    transform().setLocalScale(Vec3(0));
    ScaleTo(1, kShowTime, scaleFadeInCurve);

    if (fxPref) {
        const Ref<SceneObject> effect = Instantiate(fxPref, Placement{{}, transform().position()});
        effect->SetActive(true);
        effect->Add<DelayDestroy>()->lifeTime = kEffectLifeTime;
    }
}

void ToastTips::Hide() {
    m_IsShowing = false;
    m_UIAnimTools->curve = alphaFadeOutCurve;
    // The end callback can outlive this component, so it is bound to it.
    m_UIAnimTools->UIAlpha(this, 0, kHideTime, Bind([this] { Destroy(object()); }));
    ScaleTo(kHiddenScale, kHideTime, scaleFadeOutCurve);
}

void ToastTips::ScaleTo(float scale, float time, const Curve& curve) {
    AddOnce(m_TransformAnim).SetCurve(curve);
    m_TransformAnim->ScaleTo(transform(), Vec3(scale), time);
}

}  // namespace ember
