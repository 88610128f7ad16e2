/*
 * Shows a gain as text that grows, stands, drifts off and fades. Show starts the chain, and
 * CheckEnd and FadeOut are its delayed steps. Each Show raises m_Seq, and a step that carries an
 * older number does nothing, so only the latest Show can end the toast.
 */
#include "screens/hud/NumShowToast.h"

#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"
#include "platform/widgets/GraphicEffects.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QTransformAnim.h"
#include "ui/tween/QUIAnimTools.h"

namespace ember {
namespace {

constexpr float kStartScale = 0.5f;
constexpr float kGrowTime = 0.2f;
constexpr float kFadeInTime = 0.1f;
constexpr float kFadeOutTime = 0.12f;

}  // namespace

void NumShowToast::Describe(Fields<NumShowToast>& fields) {
    fields.Require("numText", &NumShowToast::numText);
    fields.Add("showTime", &NumShowToast::showTime);
    fields.Add("scaleCurve", &NumShowToast::scaleCurve);
    fields.Add("moveVec", &NumShowToast::moveVec);
    fields.Add("prex", &NumShowToast::prex);
}
REGISTER_COMPONENT(NumShowToast);

void NumShowToast::OnStart() {
    m_TextStartPos = numText->transform().localPosition();
    m_TextOutline = numText->Get<Outline>();
}

void NumShowToast::Show(int value) {
    // Show(3) and then Show(2) while the first still stands gives 5. Once CheckEnd has cleared
    // m_InShowing, the count starts afresh.
    m_CurValue = m_InShowing ? m_CurValue + value : value;
    m_InShowing = true;
    const int seq = ++m_Seq;

    // The sign is dropped, so prex alone tells a gain from a loss.
    numText->setText(prex + std::to_string(std::abs(m_CurValue)));
    numText->transform().setLocalScale(Vec3(kStartScale));
    // An earlier toast may have drifted away from its place, so each one starts again from the
    // stored position.
    numText->transform().setLocalPosition(m_TextStartPos);
    ShowOutline(true);
    AddOnce(m_UIAnimTools).UIAlpha(numText, 1, kFadeInTime);
    const auto onGrown = [this, seq] {
        DoActionDelay::DelayAction(showTime / 2, Bind([this, seq] { CheckEnd(seq); }));
    };
    AddOnce(m_TransformAnim).ScaleTo(numText->transform(), Vec3(1), kGrowTime, Bind(onGrown));
}

void NumShowToast::CheckEnd(int seq) {
    if (seq != m_Seq)
        return;
    m_InShowing = false;
    Transform& text = numText->transform();
    AddOnce(m_TransformAnim).MoveTo(text, text.localPosition() + moveVec, showTime / 2, {}, true);
    // The fade ends together with the drift. With showTime 1, the drift takes 0.5 seconds and the
    // fade starts after 0.38.
    DoActionDelay::DelayAction(showTime / 2 - kFadeOutTime, Bind([this, seq] { FadeOut(seq); }));
}

void NumShowToast::FadeOut(int seq) {
    // A gain that came while the last one was drifting away gets its own full time.
    if (seq != m_Seq)
        return;
    AddOnce(m_UIAnimTools).UIAlpha(numText, 0, kFadeOutTime);
    ShowOutline(false);
}

void NumShowToast::ShowOutline(bool show) const {
    if (m_TextOutline)
        m_TextOutline->setEnabled(show);
}

}  // namespace ember
