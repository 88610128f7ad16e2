#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Slider;

/// Makes the slider on its object a progress bar over several levels: it shows how far a total has come between
/// the threshold below it and the one above. The slider's child "Fill Area" is hidden while the bar is empty.
class SliderValueChange : public Component {
public:
    using Total = std::int64_t;

    std::vector<Total> maxValueList;  ///< The thresholds, ascending.
    Ref<SceneObject> upgradeFXPref;   ///< A widget shown for a moment on a new level.
    float speed = 1;                  ///< At 1 a level fills in 30 frames.

    static void Describe(Fields<SliderValueChange>& fields);

    void Init(Total m_value, std::vector<Total> maxList);
    /// A plain bar from 0 to max.
    void Init(Total m_value, Total max);
    /// Fills up to a higher total. A lower one is ignored.
    void OnUpdateValue(Total targetValue);
    /// Shows the total, or with anim the value that is on its way there.
    void SetSliderValue(bool anim);

    /// The level of the total; 0 again once it has passed every threshold.
    int curIndex() const;
    Total curDegreeValue() const { return m_totalValue - LevelStart(); }
    Total curDegreeAnimValue() const { return m_animValue - LevelStart(); }
    Total CurDegreeMaxValue() const;
    Total GetTotalMaxValue() const { return maxValueList.empty() ? 0 : maxValueList.back(); }

private:
    Total LevelStart() const;
    Routine PlayChangeValueToTarget(Total targetValue);
    Routine ShowUpgradeFX();

    Ref<Slider> m_slider;
    Total m_totalValue = 0;
    Total m_animValue = 0;
    int preMaxIndex = 0;
};

}  // namespace ember
