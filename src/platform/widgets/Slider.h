#pragma once

#include "platform/content/BoundEvent.h"
#include "platform/widgets/Control.h"

namespace ember {

/// A value shown from left to right. With a handle it can be dragged; without one it is a progress bar, and takes
/// no touches.
class Slider final : public Control, public IDragHandler {
public:
    /// Raised at once by every change, from a finger or from code.
    BoundEvent<float> onValueChanged;

    static void Describe(Fields<Slider>& fields);
    Slider() { m_Sinks = false; }

    float value() const { return m_Value; }
    /// Clamped to the range. NaN counts as the minimum.
    void setValue(float value);
    float maxValue() const { return m_MaxValue; }
    void setMaxValue(float value);
    float normalizedValue() const;

    bool takesTouches() const override { return static_cast<bool>(m_Handle); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// True when that changes the value.
    bool Store(float value);
    void ShowValue() const;

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    Ref<SceneObject> m_Fill;
    Ref<SceneObject> m_Handle;
};

}  // namespace ember
