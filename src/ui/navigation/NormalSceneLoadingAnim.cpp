/*
 * Fades a cover in, keeps it up for the loading part and fades it out again. Both fades go through
 * Fade, which sets the sorting order, the touch blocking and the curve. The loading part ends
 * after a fixed time, after the slider has played, or, when the slider does not start itself, once
 * OnDataProgress reports 1. Meanwhile OnFrame animates the dots of the loading text.
 */
#include "ui/navigation/NormalSceneLoadingAnim.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Material.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "ui/effects/TextureSheetAnim.h"
#include "ui/navigation/SliderAnim.h"
#include "ui/tween/QUIAnimTools.h"

namespace ember {

namespace {

// Handed to the fade, so that a sheet animation's own material follows the colour; a graphic
// without one is passed over.
void TintSheetAnim(Color color, RectTransform& graphic) {
    if (const Ref<ImageSheetAnim> sheet = graphic.Get<ImageSheetAnim>(); sheet && sheet->renderMat())
        sheet->renderMat()->color = color;
}

}  // namespace

void NormalSceneLoadingAnim::Describe(Fields<NormalSceneLoadingAnim>& fields) {
    using Self = NormalSceneLoadingAnim;
    fields.Add("canvasSortingOrder", &Self::canvasSortingOrder);
    fields.Add("trans", &Self::trans);
    fields.Add("showAnimTime", &Self::showAnimTime);
    fields.Add("loadingAnimTime", &Self::loadingAnimTime);
    fields.Add("hideAnimTime", &Self::hideAnimTime);
    fields.Add("showAnimCurve", &Self::showAnimCurve);
    fields.Add("hideAnimCurve", &Self::hideAnimCurve);
    fields.Add("playSound", &Self::playSound);
    fields.Add("showText", &Self::showText);
    fields.Add("sliderAnim", &Self::sliderAnim);
    fields.Add("SelfPlaySliderAnim", &Self::SelfPlaySliderAnim);
    fields.Add("dataInitPercent", &Self::dataInitPercent);
    fields.Add("inloadingText", &Self::inloadingText);
    fields.Add("LoadingTextAnimFPS", &Self::LoadingTextAnimFPS);
}
REGISTER_COMPONENT(NormalSceneLoadingAnim);

void NormalSceneLoadingAnim::OnCreate() {
    m_GraphicRaycaster = Get<GraphicRaycaster>();
    m_Canvas = Get<Canvas>();
    m_UIAnimTools = GetOrAdd<QUIAnimTools>();
    SetActive(trans, false);
}

void NormalSceneLoadingAnim::OnFrame() {
    // The base class holds this flag up from the start of the loading part until its end action
    // runs.
    if (!inLoadingAnim || !inloadingText)
        return;
    timer += Time::deltaTime();
    if (timer > LoadingTextAnimTimePerFrame()) {
        timer = 0;
        // Goes through no dot, one, two, three, and then back to none.
        m_PointIndex = (m_PointIndex + 1) % std::size(m_PointStrs);
        inloadingText->setText(std::string("Loading") + m_PointStrs[m_PointIndex]);
    }
}

float NormalSceneLoadingAnim::LoadingTextAnimTimePerFrame() const {
    return SecondsPerFrame(LoadingTextAnimFPS);
}

void NormalSceneLoadingAnim::_PlayShowAnim(Ref<ViewController> /*controller*/, Action onEnd) {
    SetActive(trans, true);
    // Starts the cover from clear, so that the fade has its whole way to go.
    QUIAnimTools::SetImgTxtAlpha(this, 0);
    Fade(true, std::move(onEnd));
    GameDebug::LogError("_PlayShowAnim");
    if (playSound)
        AudioController::instance().PlayUISound(Audio::scene_load);
}

void NormalSceneLoadingAnim::_PlayInLoadingAnim(Action onEnd) {
    // A copy is kept for OnDataProgress, as the branches below move the action away.
    m_OnInLoadingAnimEnd = onEnd;
    if (!sliderAnim) {
        PlayInLoading(std::move(onEnd));
        return;
    }
    SetActive(sliderAnim, true);
    // Without this call the part stays open, and OnDataProgress has to end it.
    if (SelfPlaySliderAnim)
        sliderAnim->PlaySlider(loadingAnimTime, std::move(onEnd));
}

void NormalSceneLoadingAnim::PlayInLoading(Action onEnd) {
    // CallAfter is given a member function, so the action waits in a field until OnInLoadingEnd
    // calls it.
    m_InLoadingEnd = std::move(onEnd);
    CallAfter(loadingAnimTime, &NormalSceneLoadingAnim::OnInLoadingEnd);
}

// Call it after the loading part has begun, which stores the end action, and report 1 only once:
// each such report plays the slider and schedules that action again.
void NormalSceneLoadingAnim::OnDataProgress(float progress) {
    if (!sliderAnim)
        return;
    // With a share of 0.4, a progress of 0.5 fills 0.2 of the bar. At 1 it stands at 0.4, and
    // PlaySlider takes it from there to the end.
    sliderAnim->SetSliderValue(dataInitPercent * progress);
    if (progress >= 1)
        sliderAnim->PlaySlider(loadingAnimTime, m_OnInLoadingAnimEnd);
}

void NormalSceneLoadingAnim::_PlayHideAnim(Action onEnd) {
    // The cover is switched off and the bar set back only after the fade, so the player does not
    // see either jump.
    Fade(false, Bind([this, onEnd = std::move(onEnd)] {
             SetActive(trans, false);
             if (sliderAnim)
                 sliderAnim->ResetAnim();
             Call(onEnd);
         }));
}

void NormalSceneLoadingAnim::Fade(bool covering, Action onEnd) {
    if (m_Canvas)
        m_Canvas->sortingOrder = canvasSortingOrder;
    Cached(m_GraphicRaycaster);
    // Touches are switched as the fade begins, not as it ends: a cover coming up blocks from the
    // start, and one going away no longer does.
    if (m_GraphicRaycaster)
        m_GraphicRaycaster->setEnabled(covering);
    // Both directions share one tool, so its curve is set anew before each fade.
    m_UIAnimTools->curve = covering ? showAnimCurve : hideAnimCurve;
    m_UIAnimTools->UIAlpha(this, covering ? 1 : 0, covering ? showAnimTime : hideAnimTime, std::move(onEnd),
                           QUIAnimTools::EaseType::Curve, TintSheetAnim);
    SetBlock(covering);
}

}  // namespace ember
