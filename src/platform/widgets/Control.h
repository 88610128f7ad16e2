#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// What buttons, toggles and sliders share. With no graphic on its object, its rectangle takes the touches.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// One that is not still swallows touches.
    bool interactable() const { return m_Interactable; }
    /// It is greyed while it is not, unless that is declined for a pause too short to be worth showing.
    void setInteractable(bool interactable, bool greys = true) {
        m_Interactable = interactable;
        m_Greys = greys;
    }
    bool greyed() const { return !m_Interactable && m_Greys; }
    bool pressed() const { return m_Pointer.has_value(); }
    /// How far it is drawn pushed in, 0 to 1. The transform is left alone, for tweens and animators.
    float sink() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    bool IsPressedBy(const PointerEvent& event) const { return m_Pointer == event.pointerId; }

    bool m_Sinks = true;

private:
    bool m_Interactable = true;
    bool m_Greys = true;
    std::optional<int> m_Pointer;
    std::optional<float> m_ReleaseTime;
};

}  // namespace ember
