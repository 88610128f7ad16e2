/*
 * Shows a running total as progress within its current level. The level, its start and its width
 * are all worked out from m_totalValue and the ascending thresholds, so Init must come first.
 * OnUpdateValue starts a routine that moves m_animValue up to the new total frame by frame, and a
 * last call without anim settles the bar.
 */
#include "ui/controls/SliderValueChange.h"

#include "platform/content/Fields.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"

namespace ember {

namespace {

constexpr float kFramesPerLevel = 30;
constexpr float kUpgradeEffectTime = 0.5f;

}  // namespace

void SliderValueChange::Describe(Fields<SliderValueChange>& fields) {
    fields.Add("upgradeFXPref", &SliderValueChange::upgradeFXPref);
    fields.Add("speed", &SliderValueChange::speed);
}
REGISTER_COMPONENT(SliderValueChange);

void SliderValueChange::Init(Total m_value, std::vector<Total> maxList) {
    maxValueList = std::move(maxList);
    // The binary search in curIndex and the maximum taken from the back both need ascending order.
    std::ranges::sort(maxValueList);
    m_totalValue = m_value;
    preMaxIndex = curIndex();
    SetSliderValue(false);
}

void SliderValueChange::Init(Total m_value, Total max) {
    // The leading 0 is the start of the single level. With just two thresholds the upgrade effect
    // stays off.
    maxValueList = {0, max};
    m_totalValue = m_value;
    SetSliderValue(false);
}

int SliderValueChange::curIndex() const {
    // With thresholds 0, 100 and 300, a total of 150 gives index 2: the level starts at 100, is
    // 200 wide and is a quarter full. A total of exactly 100 already belongs to that level.
    const auto above = std::ranges::upper_bound(maxValueList, m_totalValue);
    return above == maxValueList.end() ? 0 : int(above - maxValueList.begin());
}

SliderValueChange::Total SliderValueChange::LevelStart() const {
    const auto level = std::size_t(curIndex());
    return level == 0 ? 0 : maxValueList[level - 1];
}

SliderValueChange::Total SliderValueChange::CurDegreeMaxValue() const {
    return maxValueList.empty() ? 0 : maxValueList[std::size_t(curIndex())] - LevelStart();
}

void SliderValueChange::SetSliderValue(bool anim) {
    Cached(m_slider);
    // Past the last threshold curIndex falls back to 0, so a full bar is settled before the
    // division.
    const bool full = m_totalValue >= GetTotalMaxValue();
    const Total progress = anim ? curDegreeAnimValue() : curDegreeValue();
    m_slider->setValue(full ? 1 : float(progress) / float(CurDegreeMaxValue()));
    if (full || !anim)
        SetActive(transform().Find("Fill Area"), m_slider->value() > 0);
}

void SliderValueChange::OnUpdateValue(Total targetValue) {
    if (targetValue <= m_totalValue)
        return;
    if (!maxValueList.empty())
        targetValue = std::min(targetValue, GetTotalMaxValue());
    StartRoutine(PlayChangeValueToTarget(targetValue));
}

Routine SliderValueChange::PlayChangeValueToTarget(Total targetValue) {
    preMaxIndex = curIndex();
    // The total takes the target at once, so during the run curIndex speaks for the target's
    // level, and a change of level is noticed in the first pass.
    m_animValue = std::exchange(m_totalValue, targetValue);
    while (m_animValue < targetValue) {
        const float stride = speed * float(CurDegreeMaxValue()) / kFramesPerLevel;
        // Values are whole, so a stride below 1 would be cut to 0 and the loop would never end. A
        // level of 300 at speed 1 moves by 10 a frame, and the last step is cut to what is left.
        m_animValue += Total(std::max(1.0f, std::min(stride, float(targetValue - m_animValue))));
        SetSliderValue(true);
        if (std::exchange(preMaxIndex, curIndex()) != curIndex()) {
            m_slider->setValue(0);
            if (maxValueList.size() > 2)
                StartRoutine(ShowUpgradeFX());
        }
        co_await NextFrame{};
    }
    m_animValue = targetValue;
    co_await NextFrame{};
    SetSliderValue(false);
}

Routine SliderValueChange::ShowUpgradeFX() {
    if (!upgradeFXPref)
        co_return;
    const Ref<SceneObject> effect = Instantiate(upgradeFXPref, transform());
    effect->transform().setLocalScale(Vec3(1));
    RectTransform::Of(*effect).setAnchoredPosition(Vec2(0));
    co_await WaitSeconds{kUpgradeEffectTime};
    Destroy(effect);
}

}  // namespace ember
