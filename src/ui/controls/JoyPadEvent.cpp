/*
 * Follows one finger and feeds its offsets to the JoyPad, by one of two routes. With stayStopMode
 * on, OnFrame polls the input and OnDrag adds movement; with it off, OnPointerDown claims a
 * pointer id and OnFrame reports that finger until it is released. Both routes measure through
 * GetOffset and finish in Release. The fields m_PointerId and m_HasPointerDown carry the press
 * from frame to frame, and also across a change of mode.
 */
#include "ui/controls/JoyPadEvent.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/JoyPad.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

namespace {

/// An offset shorter than this is a finger that stays.
constexpr float kStillOffset = 0.05f;
/// Stands for a finger that was already down when polling ended. Its events may go to another widget.
constexpr int kAdoptedPointerId = -101;

/// Into the UI camera's world, whose units are reference pixels on a screen of any size.
Vec3 ToUIWorld(Vec2 screenPosition) {
    return PanelCommon::uiCamera()->ScreenToWorldPoint({screenPosition, 0});
}

Vec2 ToLocal(const SceneMember& widget, Vec2 screenPosition) {
    // If the point can't be converted, the screen position is used as it is.
    return RectTransform::Of(widget).ScreenToLocal(screenPosition).value_or(screenPosition);
}

}  // namespace

void JoyPadEvent::Describe(Fields<JoyPadEvent>& fields) {
    fields.Require("joyPad", &JoyPadEvent::joyPad);
}
REGISTER_COMPONENT(JoyPadEvent);

Vec2 JoyPadEvent::GetOffset(Vec2 position) {
    if (joyPad->relativeMode) {
        // Stores the new position and subtracts the old one. The first sample of a gesture has no
        // valid old position, so it answers zero: readings at x 100 and then 130 give 0 and then
        // 30.
        const Vec2 moved = position - std::exchange(m_OldPos, position);
        return std::exchange(m_HasGetRelativeOffset, true) ? moved : Vec2(0);
    }
    const Vec2 offset = position - m_StartPos;
    const float length = Length(offset);
    // Keeps the direction and cuts the length: an offset of twice limitMax is halved. Below
    // limitMin lies a dead zone that answers zero.
    if (length > limitMax)
        return offset * (limitMax / length);
    return length < limitMin ? Vec2(0) : offset;
}

bool JoyPadEvent::CheckInAvoidRange(Vec2 touchPosition) const {
    // The comparisons are strict, so a point on the edge is outside.
    return touchPosition.x > m_AvoidCheckRangeMinX && touchPosition.x < m_AvoidCheckRangeMaxX &&
           touchPosition.y > m_AvoidCheckRangeMinY && touchPosition.y < m_AvoidCheckRangeMaxY;
}

void JoyPadEvent::SetAvoidCheckRange(float minX, float maxX, float minY, float maxY) {
    m_AvoidCheckRangeMinX = minX;
    m_AvoidCheckRangeMaxX = maxX;
    m_AvoidCheckRangeMinY = minY;
    m_AvoidCheckRangeMaxY = maxY;
}

void JoyPadEvent::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored while one is followed. An adopted press is the exception, since a
    // real event can take its place.
    if (m_PointerId != noPointerId && m_PointerId != kAdoptedPointerId)
        return;
    m_PointerId = event.pointerId;
    CentreOnPointer();
}

void JoyPadEvent::OnDrag(const PointerEvent& event) {
    // With stayStopMode off, OnFrame samples the finger itself, so drag events aren't needed.
    if (event.pointerId != m_PointerId || !joyPad->stayStopMode)
        return;
    m_LastDragFrame = Time::frameCount();
    joyPad->SetBallOffset(GetOffset(ToUIWorld(Input::mousePosition())));
}

void JoyPadEvent::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != m_PointerId)
        return;
    // Cleared before Release, so an onStop handler that deactivates this object doesn't cause a
    // second release through OnDeactivate.
    m_PointerId = noPointerId;
    Release(GetOffset(ToLocal(*this, event.position)));
}

void JoyPadEvent::Release(Vec2 position) {
    joyPad->OnPointerUp(position);
    // The next relative gesture must not measure from where this one ended.
    m_HasGetRelativeOffset = false;
}

void JoyPadEvent::OnFrame() {
    if (IsOverOtherUI())
        return;
    if (joyPad->stayStopMode) {
        PollPointer();
        return;
    }
    // The flag is still set here if stayStopMode was turned off during a press. The held finger is
    // then taken over once, because the exchange clears the flag.
    if (std::exchange(m_HasPointerDown, false) && Input::MouseHeld(0))
        AdoptPolledPress();
    // No pointer event is matched to an adopted press, so its release has to be polled.
    if (m_PointerId == kAdoptedPointerId && !Input::MouseHeld(0)) {
        m_PointerId = noPointerId;
        Release(Vec2(0));
    }
    if (m_PointerId != noPointerId) {
        joyPad->ShowView();
        joyPad->SetBallOffset(GetOffset(ToUIWorld(Input::mousePosition())));
    }
}

void JoyPadEvent::AdoptPolledPress() {
    m_PointerId = kAdoptedPointerId;
    CentreOnPointer();
}

void JoyPadEvent::CentreOnPointer() {
    const Vec2 point = Input::mousePosition();
    // The same point is kept in two spaces: UI world for measuring offsets, and the view parent's
    // own space for placing the picture.
    m_StartPos = ToUIWorld(point);
    joyPad->SetPosition(ToLocal(*joyPad->joinPadView->parent(), point));
}

void JoyPadEvent::OnDeactivate() {
    // A hidden touch area never hears the release, and would follow that finger for ever.
    if (std::exchange(m_PointerId, noPointerId) != noPointerId && joyPad)
        Release(Vec2(0));
}

bool JoyPadEvent::IsOverOtherUI() {
    if (!EventSystem::IsPointerOverUI())
        return false;
    results = EventSystem::RaycastAll(Input::mousePosition());
    // A single hit on this very object is the stick's own touch area and doesn't count as other
    // UI.
    return results.size() != 1 || results.front().get() != &object();
}

void JoyPadEvent::PollPointer() {
    // Handled before the press and hold cases, so the frame of a release doesn't move the stick as
    // well.
    if (Input::MouseReleased(0) || Input::MouseReleased(1)) {
        PollRelease();
        return;
    }
    // In the editor the mouse is read even if touches are reported.
    const bool byTouch = Input::touchCount() > 0 && Device::platform() != Device::Platform::Editor;
    const Vec3 point = ToUIWorld(byTouch ? Input::touches().front().position : Input::mousePosition());

    if (Input::MousePressed(0)) {
        joyPad->SetPosition(point);
        // Both reference points start at the press, so whichever mode is on measures from there.
        m_StartPos = m_OldPos = point;
        m_HasPointerDown = true;
        joyPad->OnPointerDown();
    } else if (Input::MousePressed(1)) {
        // The second button only restarts the stay timer; the view and the start point don't move.
        joyPad->OnPointerDown();
    } else if (Input::MouseHeld(0)) {
        m_HasPointerDown = true;
        // The drag event has reported this frame's movement; a second sample would report none.
        if (joyPad->relativeMode && m_LastDragFrame == Time::frameCount())
            return;
        const Vec2 offset = GetOffset(point);
        // The dead zone in GetOffset answers zero, which counts as still here. In relative mode a
        // resting finger also gives zero, but it goes to onMove and never to onStay.
        if (!joyPad->relativeMode && Length(offset) < kStillOffset)
            joyPad->OnPointerStay(offset);
        else
            joyPad->SetBallOffset(offset);
    }
}

void JoyPadEvent::PollRelease() {
    const bool twoFingers = Input::touchCount() >= 2;
    const Vec2 position = twoFingers ? Input::touches()[1].position : Input::mousePosition();
    // A release with no recorded press is ignored. If the second finger is inside the avoid range,
    // the flag stays set, so the stick remains held and a later release can still end it.
    if (!m_HasPointerDown || (twoFingers && CheckInAvoidRange(position)))
        return;
    Release(position);
    m_HasPointerDown = false;
}

}  // namespace ember
