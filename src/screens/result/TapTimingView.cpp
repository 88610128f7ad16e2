/*
 * Swings an arrow along a bar and turns the place where it is stopped into a reward multiplier.
 * Show resets the state and keeps the callback, each frame moves the arrow and rewrites the label,
 * and Stop freezes the position and hands the multiplier to the callback. Both the label and the
 * claim go through GetMultiply, so the player gets the number last shown.
 */
#include "screens/result/TapTimingView.h"

#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr float kMiddle = 0.5f;
/// The very middle would count as a zone of its own, above the best one.
constexpr float kBesideMiddle = 0.49f;
constexpr int kLeastMulti = 2;
constexpr float kLoseItDelay = 2;

std::string ClaimText(int multi) {
    return Format("Claim X{0}", multi);
}

}  // namespace

void TapTimingView::Describe(Fields<TapTimingView>& fields) {
    fields.Add("DefaultButtonDock", &TapTimingView::DefaultButtonDock);
    fields.Require("TapTimingButtonDock", &TapTimingView::TapTimingButtonDock);
    fields.Require("nextBtn", &TapTimingView::nextBtn);
    fields.Add("loseItBtn", &TapTimingView::loseItBtn);
    fields.Require("ClaimButton", &TapTimingView::ClaimButton);
    fields.Require("Arrow", &TapTimingView::Arrow);
    fields.Add("MinPos", &TapTimingView::MinPos);
    fields.Add("MaxPos", &TapTimingView::MaxPos);
    fields.Add("Steps", &TapTimingView::Steps);
    fields.Require("Text", &TapTimingView::Text);
    fields.Add("defaultMultiText", &TapTimingView::defaultMultiText);
    fields.Handler("Stop", &TapTimingView::Stop);
}
REGISTER_COMPONENT(TapTimingView);

void TapTimingView::Show(int defauleMulti, std::function<void(int)> onClick) {
    _pos = kMiddle;
    _callback = std::move(onClick);
    // The arrow sets out from the middle toward MinPos.
    _reverse = true;
    _stop = false;
    ClaimButton->setEnabled(true);
    if (defaultMultiText)
        defaultMultiText->setText(ClaimText(defauleMulti));
    SetActive(TapTimingButtonDock, true);
    SetActive(DefaultButtonDock, false);
    SetActive(nextBtn, false);
    SetActive(loseItBtn, false);
    DoActionDelay::DelayAction(kLoseItDelay, [loseIt = loseItBtn] { SetActive(loseIt, true); });
}

void TapTimingView::OnFrame() {
    if (_stop)
        return;
    Swing();
    Arrow->setLocalPosition({Lerp(MinPos, MaxPos, _pos), 0, 0});
    Text->setText(ClaimText(GetMultiply()));
}

void TapTimingView::Swing() {
    _pos += _reverse ? -Time::deltaTime() : Time::deltaTime();
    // Passing the low end mirrors the overshoot, so -0.02 becomes 0.02; the high end clamps to 1.
    // Either way the direction flips for the next frame.
    if (_reverse && _pos <= 0) {
        _pos = -_pos;
        _reverse = false;
    } else if (!_reverse && _pos >= 1) {
        _pos = 1;
        _reverse = true;
    }
}

// The distance to the nearer end picks the zone, so both halves mirror each other. With Steps at
// 4, a position of 0.1 gives int(0.8) + 2 = 2, 0.7 gives int(2.4) + 2 = 4, and 0.49 gives
// int(3.92) + 2 = 5. Exactly 0.5 would give 6, so it is moved aside first.
int TapTimingView::GetMultiply() {
    if (_pos == kMiddle)
        _pos = kBesideMiddle;
    const float fromEnd = std::min(_pos, 1 - _pos);
    return int(2 * fromEnd * float(Steps)) + kLeastMulti;
}

void TapTimingView::Stop() {
    // Button and arrow are stopped before the callback runs, so that the position cannot change
    // under the claim.
    ClaimButton->setEnabled(false);
    _stop = true;
    Call(_callback, GetMultiply());
    SetActive(TapTimingButtonDock, false);
    SetActive(loseItBtn, false);
    SetActive(nextBtn, true);
}

}  // namespace ember
