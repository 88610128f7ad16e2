#pragma once

#include "platform/content/BoundEvent.h"
#include "platform/widgets/Control.h"

namespace ember {

class Toggle;

/// At most one of its toggles is on. A tap cannot switch that one off; code can.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_Toggles;
};

class Toggle final : public Control, public IPointerClickHandler {
public:
    /// Raised at once by every change, from a tap or from code.
    BoundEvent<bool> onValueChanged;

    static void Describe(Fields<Toggle>& fields);

    bool isOn() const { return m_IsOn; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Ref<ToggleGroup> group() const { return m_Group; }
    void setGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// Shows the state, and switches the rest of the group off.
    void ApplyState();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<SceneObject> m_WhenOn;
    Ref<SceneObject> m_WhenOff;
};

}  // namespace ember
