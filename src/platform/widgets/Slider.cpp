#include "platform/widgets/Slider.h"

#include "platform/content/Fields.h"
#include "platform/widgets/RectTransform.h"

namespace ember {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("value", &Slider::m_Value);
    fields.Add("minValue", &Slider::m_MinValue);
    fields.Add("maxValue", &Slider::m_MaxValue);
    fields.Add("fill", &Slider::m_Fill);
    fields.Add("handle", &Slider::m_Handle);
    fields.Add("onValueChanged", &Slider::onValueChanged);
}
REGISTER_COMPONENT(Slider);

void Slider::setValue(float value) {
    if (Store(value)) {
        ShowValue();
        onValueChanged.Raise(m_Value);
    }
}

void Slider::setMaxValue(float value) {
    m_MaxValue = value;
    setValue(m_Value);
    ShowValue();
}

float Slider::normalizedValue() const {
    return Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> track =
        IsPressedBy(event) ? m_Handle->transform().parent()->GetInParents<RectTransform>() : nullptr;
    if (const std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt)
        setValue(Lerp(m_MinValue, m_MaxValue, (point->x - track->rect().min.x) / track->rect().width()));
}

void Slider::OnCreate() {
    Control::OnCreate();
    Store(m_Value);
    ShowValue();
}

bool Slider::Store(float value) {
    value = value > m_MinValue ? std::min(value, m_MaxValue) : m_MinValue;
    return std::exchange(m_Value, value) != value;
}

void Slider::ShowValue() const {
    const auto span = [](const SceneObject& part, float from, float to) {
        RectTransform& rect = RectTransform::Of(part);
        rect.setAnchors({{from, rect.anchors().min.y}, {to, rect.anchors().max.y}});
    };
    if (m_Fill)
        span(*m_Fill, 0, normalizedValue());
    if (m_Handle)
        span(*m_Handle, normalizedValue(), normalizedValue());
}

}  // namespace ember
