/*
 * Fills one dialog from a NoticePanelData and takes it through showing, answering and hiding. Init
 * has two ways in: a notice swells with a sound and the backdrop, while a bare message appears at
 * full scale without either. The button handlers and Close meet in Answer, which may start the
 * hide and then runs the stored action. The showing flags fall when a hide starts, not when it
 * ends, and m_StopFadeOut keeps the end of an old hide from switching off a newer notice.
 */
#include "ui/panel/NoticePanel.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {

namespace {

constexpr float kMessageFadeTime = 0.02f;
/// The dialog swells before it shrinks, and the sound goes with the shrinking.
constexpr float kHideSoundDelay = 0.18f;

Action Both(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        Call(first);
        Call(second);
    };
}

}  // namespace

void NoticePanel::Describe(Fields<NoticePanel>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Require("titleText", &NoticePanel::titleText);
    fields.Require("contentText", &NoticePanel::contentText);
    fields.Require("btnLeftText", &NoticePanel::btnLeftText);
    fields.Require("btnRightText", &NoticePanel::btnRightText);
    fields.Require("leftBtnGo", &NoticePanel::leftBtnGo);
    fields.Require("rightBtnGo", &NoticePanel::rightBtnGo);
    fields.Require("widgetsParent", &NoticePanel::m_WidgetsParent);
    fields.Add("largenCurve", &NoticePanel::largenCurve);
    fields.Add("smallenCurve", &NoticePanel::smallenCurve);
    fields.Handler("OnClickConfirm", &NoticePanel::OnClickConfirm);
    fields.Handler("OnClickCancel", &NoticePanel::OnClickCancel);
    fields.Handler("Close", &NoticePanel::Close);
}
REGISTER_COMPONENT(NoticePanel);

// The base goes first, because it makes the canvas whose render mode is replaced here. The zero
// scale gives the first notice something to swell from.
void NoticePanel::OnCreate() {
    PanelCommon::OnCreate();
    m_TransformAnim = GetOrAdd<QTransformAnim>();
    m_WidgetsParent->setLocalScale(Vec3(0));
    SetShown(false);
    m_UICanvas->setRenderMode(RenderMode::Overlay);
}

// The base captures alphas only with showDefaultFadeIn set. With it off, this capture is what
// gives later fades their targets.
void NoticePanel::OnStart() {
    PanelCommon::OnStart();
    CaptureAlphas();
}

void NoticePanel::Init(const NoticePanelData& data) {
    m_SelfClose = data.selfClose;
    m_OnConfirm = data.onConfirm;
    m_OnCancel = data.onCancel;
    titleText->setText(data.title);
    contentText->setText(data.content);
    btnLeftText->setText(data.btnLeftTxt);
    btnRightText->setText(data.btnRightTxt);

    const bool notice = !data.onlyMsg;
    SetActive(leftBtnGo, notice && !data.btnLeftTxt.empty());
    SetActive(rightBtnGo, notice);
    SetActive(titleText->transform().parent(), notice);
    if (notice) {
        m_IsShowingNotice = true;
        PlayShowAnim();
    } else if (!m_IsShowingMsg) {
        // A message that comes while another is up only swaps the texts set above, with no new
        // fade.
        ShowMessage();
    }
}

// Each call wraps the action already held: B and then C added to A run as A, B, C. The next Init
// replaces the whole chain.
void NoticePanel::AddOnClickCallBack(Action onConfirm, Action onCancel) {
    m_OnConfirm = Both(m_OnConfirm, std::move(onConfirm));
    m_OnCancel = Both(m_OnCancel, std::move(onCancel));
}

void NoticePanel::OnClickConfirm() {
    if (m_IsShowingNotice)
        Answer(m_OnConfirm, m_SelfClose);
}

void NoticePanel::OnClickCancel() {
    if (m_IsShowingNotice)
        Answer(m_OnCancel, m_SelfClose);
}

void NoticePanel::Answer(const Action& action, bool hide) {
    // Hiding comes first, so that the action can show the next notice.
    if (hide)
        PlayHideAnim();
    Call(action);
}

// Going through Close means that the cancel action runs for a message too.
void NoticePanel::HideMsg() {
    if (m_IsShowingMsg)
        Close();
}

void NoticePanel::ShowMessage() {
    StopTweens();
    SetActive(m_WidgetsParent, true);
    SetActive(m_BlackBG, false);
    FadeToCapturedAlphas(kMessageFadeTime);
    m_WidgetsParent->setLocalScale(Vec3(1));
    m_IsShowingMsg = true;
}

// Unlike the base version, this sets no alpha to 0, so a notice shown in the middle of a hide
// fades in from where that hide had got to.
void NoticePanel::PlayShowAnim() {
    StopTweens();
    SetShown(true);
    m_UIAnimTools->curve = showAnimCurve;
    FadeToCapturedAlphas(showAnimTime);
    m_TransformAnim->SetCurve(largenCurve);
    m_TransformAnim->ScaleTo(m_WidgetsParent, Vec3(1), showAnimTime);
    m_StopFadeOut = true;
    AudioController::instance().PlayUISound(Audio::ui_scale);
}

void NoticePanel::PlayHideAnim() {
    PanelCommon::PlayHideAnim();
    m_StopFadeOut = false;
    m_IsShowingNotice = false;
    m_IsShowingMsg = false;
    m_TransformAnim->SetCurve(smallenCurve);
    m_TransformAnim->ScaleTo(m_WidgetsParent, Vec3(0), hideAnimTime, Bind(&NoticePanel::OnHideAnimEnd));
    DoActionDelay::DelayAction(kHideSoundDelay,
                               [] { AudioController::instance().PlayUISound(Audio::ui_scale_disappear); });
}

// Both the fade and the shrink end here, so it can run twice for one hide; the second run changes
// nothing.
void NoticePanel::OnHideAnimEnd() {
    if (!m_StopFadeOut)
        SetShown(false);
}

void NoticePanel::StopTweens() {
    m_UIAnimTools->StopAllAnim();
    m_TransformAnim->StopAllAnim();
}

void NoticePanel::SetShown(bool shown) {
    SetActive(m_WidgetsParent, shown);
    SetActive(m_BlackBG, shown);
}

}  // namespace ember
