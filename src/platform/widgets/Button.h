#pragma once

#include "platform/content/BoundEvent.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// What buttons, toggles and sliders share. With no graphic on its object, its rectangle takes the touches.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// One that is not is greyed, and still swallows touches.
    bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable) { m_Interactable = interactable; }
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
    std::optional<int> m_Pointer;
    std::optional<float> m_ReleaseTime;
};

class Button final : public Control, public IPointerClickHandler {
public:
    BoundEvent<> onClick;

    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ember
