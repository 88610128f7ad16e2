/*
 * Follows the one pointer that presses a control and works out how far it is drawn pushed in.
 */
#include "platform/widgets/Control.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Graphic.h"

namespace ember {

namespace {

constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::m_Interactable);
    fields.Add("sinks", &Control::m_Sinks);
}

float Control::sink() const {
    if (!m_Sinks)
        return 0;
    if (pressed())
        return 1;
    // Rises evenly after the release: 0.03 s later the sink is 1 - 0.03 / 0.12 = 0.75.
    return m_ReleaseTime ? 1 - Clamp01((Time::realTime() - *m_ReleaseTime) / kRiseSeconds) : 0;
}

void Control::OnPointerDown(const PointerEvent& event) {
    // A second finger does not take over a press.
    if (m_Interactable && !pressed())
        m_Pointer = event.pointerId;
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (!IsPressedBy(event))
        return;
    m_Pointer.reset();
    m_ReleaseTime = Time::realTime();
}

void Control::OnCreate() {
    if (takesTouches() && !Get<Graphic>())
        Add<TouchArea>();
}

void Control::OnDeactivate() {
    m_Pointer.reset();
    // Otherwise a control activated again soon after could still be seen rising.
    m_ReleaseTime.reset();
}

}  // namespace ember
