#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Slider;
class Text;

/// The progress bar of a transition.
class SliderAnim : public Component {
public:
    Ref<Slider> loadingSlider;
    Ref<Text> loadingProgressText;

    static void Describe(Fields<SliderAnim>& fields);

    /// Fills the bar in game time. onEnd comes after `time` of real time, whatever became of the bar.
    void PlaySlider(float time, Action onEnd);
    void SetSliderValue(float value);
    void ResetAnim() { SetSliderValue(0); }

private:
    Routine Fill(float time);
};

}  // namespace ember
