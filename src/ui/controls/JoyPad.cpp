/*
 * Draws the stick and hands its movement to the callbacks. It reads no input itself: JoyPadEvent
 * calls in with offsets, and this class places the ball, scales the values and decides when a
 * resting finger counts.
 */
#include "ui/controls/JoyPad.h"

#include "core/Extensions.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Image.h"
#include "ui/controls/JoyPadEvent.h"

namespace ember {

void JoyPad::Describe(Fields<JoyPad>& fields) {
    fields.Require("joinPadView", &JoyPad::joinPadView);
    fields.Require("ball", &JoyPad::ball);
    fields.Add("initPos", &JoyPad::initPos);
    fields.Add("relativeMode", &JoyPad::relativeMode);
    fields.Add("stayStopMode", &JoyPad::stayStopMode);
}
REGISTER_COMPONENT(JoyPad);

void JoyPad::SetBallOffset(Vec2 offset) {
    ball->transform().setLocalPosition({offset, 0});
    // Dividing by limitMax turns the offset into a share of the full throw, so half of limitMax
    // arrives as 0.5. Relative movement has no such limit and is passed on unscaled.
    Call(onMove, relativeMode ? offset : offset / JoyPadEvent::limitMax);
}

void JoyPad::OnPointerDown() {
    m_ButtonDownTime = Time::realTime();
}

void JoyPad::OnPointerStay(Vec2 offset) {
    // A tap of 0.1 seconds ends before this limit, so it neither calls onStay nor shows the view.
    if (Time::realTime() - m_ButtonDownTime < stayJudgeTime)
        return;
    Call(onStay, offset / JoyPadEvent::limitMax);
    ShowView();
}

void JoyPad::OnPointerUp(Vec2 position) {
    // The callback comes first, while the view and ball are still where the finger left them.
    Call(onStop, position / JoyPadEvent::limitMax);
    ResetPosition();
    HideView();
}

void JoyPad::ResetPosition() {
    joinPadView->setLocalPosition(initPos);
    ball->transform().setLocalPosition(Vec3(0));
}

void JoyPad::ShowView() {
    SetActive(joinPadView, true);
}

void JoyPad::HideView() {
    SetActive(joinPadView, false);
}

void JoyPad::SetPosition(Vec2 position) {
    joinPadView->setLocalPosition({position, 0});
}

void JoyPad::SetPosition(Vec3 position) {
    Extensions::SetUIPosition(*joinPadView, position);
}

void JoyPad::SetAvoidCheckRange(float minX, float maxX, float minY, float maxY) {
    // Without a JoyPadEvent below this object the range is dropped.
    if (const Ref<JoyPadEvent> reader = GetInChildren<JoyPadEvent>())
        reader->SetAvoidCheckRange(minX, maxX, minY, maxY);
}

}  // namespace ember
