/*
 * Keeps a switch, the two objects that show its state, and the other toggles of its group in step.
 * Changes of state and of group both end in ApplyState, which switches the others off through
 * setIsOn, so their events are raised even when this toggle changes without notice.
 */
#include "platform/widgets/Toggle.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("isOn", &Toggle::m_IsOn);
    fields.Add("group", &Toggle::m_Group);
    fields.Add("whenOn", &Toggle::m_WhenOn);
    fields.Add("whenOff", &Toggle::m_WhenOff);
    fields.Add("onValueChanged", &Toggle::onValueChanged);
}
REGISTER_COMPONENT(Toggle);

void Toggle::setIsOn(bool on) {
    if (on == m_IsOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ApplyState();
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    if (m_Group)
        std::erase(m_Group->m_Toggles, Ref(this));
    m_Group = group;
    if (m_Group)
        m_Group->m_Toggles.emplace_back(this);
    ApplyState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a tap can only ask for on, and setIsOn ignores that if it is on already.
    if (interactable())
        setIsOn(m_Group || !m_IsOn);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    // The group read from the fields does not list this toggle yet; setting it again enters it.
    setGroup(m_Group);
}

void Toggle::ApplyState() {
    SetActive(m_WhenOn, m_IsOn);
    SetActive(m_WhenOff, !m_IsOn);
    if (!m_IsOn || !m_Group)
        return;
    // The loop runs over a copy, since a listener may change the group's list.
    for (const Ref<Toggle>& other : std::vector(m_Group->m_Toggles)) {
        if (other && other.get() != this)
            other->setIsOn(false);
    }
}

}  // namespace ember
