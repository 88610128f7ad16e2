/*
 * Follows one pointer by its id from press to release and passes its positions to the listener's
 * callbacks. While m_PointerId is taken, presses by other fingers are ignored, as are their drags
 * and releases. OnFrame works from the raw touches instead, whether or not this object was
 * pressed.
 */
#include "ui/controls/UITouchObject.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"

namespace ember {

REGISTER_COMPONENT(UITouchObject);

void UITouchObject::AddListener(Callback onPointerDownBegin, Callback onPointerDown, Callback onDrag,
                                Callback onPointerUp) {
    // Each call replaces all four callbacks, so just the latest listener hears.
    m_OnPointerDownBegin = std::move(onPointerDownBegin);
    m_OnPointerDown = std::move(onPointerDown);
    m_OnDrag = std::move(onDrag);
    m_OnPointerUp = std::move(onPointerUp);
}

void UITouchObject::OnPointerDown(const PointerEvent& event) {
    if (m_PointerId != NoPointerId)
        return;
    m_PointerId = event.pointerId;
    Call(m_OnPointerDownBegin, event.position);
    m_PointerDownPosition = event.position;
}

void UITouchObject::OnDrag(const PointerEvent& event) {
    if (event.pointerId == m_PointerId)
        Call(m_OnDrag, event.position);
}

void UITouchObject::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != m_PointerId)
        return;
    // Freed before the callback runs, so the callback already finds this object ready for a new
    // press.
    m_PointerId = NoPointerId;
    Call(m_OnPointerUp, event.position);
}

void UITouchObject::OnFrame() {
    if (std::ranges::any_of(Input::touches(), [](const Touch& touch) { return !touch.lifted(); }))
        Call(m_OnPointerDown, m_PointerDownPosition);
    else
        m_PointerId = NoPointerId;  // A release that was lost must not block the next press.
}

}  // namespace ember
