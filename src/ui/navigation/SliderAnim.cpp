/*
 * Fills a progress bar and writes its percentage. PlaySlider starts two independent things, a
 * delayed end action and the Fill routine; both the routine and outside callers move the bar
 * through SetSliderValue.
 */
#include "ui/navigation/SliderAnim.h"

#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace ember {

namespace {

/// Any less and the round ends of the fill would overlap.
constexpr float kLeastValue = 0.07f;

}  // namespace

void SliderAnim::Describe(Fields<SliderAnim>& fields) {
    fields.Add("loadingSlider", &SliderAnim::loadingSlider);
    fields.Add("loadingProgressText", &SliderAnim::loadingProgressText);
}
REGISTER_COMPONENT(SliderAnim);

void SliderAnim::PlaySlider(float time, Action onEnd) {
    DoActionDelay::DelayAction(time, std::move(onEnd));
    StartRoutine(Fill(time));
}

Routine SliderAnim::Fill(float time) {
    // Goes on from where the bar stands, so a part already filled is kept. With a time of 0 the
    // loop is skipped and the bar does not move.
    const float start = loadingSlider ? loadingSlider->value() : 0;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::deltaTime();
        SetSliderValue(Lerp(start, 1.0f, elapsed / time));
        co_await NextFrame{};
    }
}

void SliderAnim::SetSliderValue(float value) {
    // The text uses the raised value too, so a reset bar reads 7.0%.
    value = std::max(value, kLeastValue);
    if (loadingSlider)
        loadingSlider->setValue(value);
    if (loadingProgressText)
        loadingProgressText->setText(Format("{:.1f}%", value * 100));
}

}  // namespace ember
