/*
 * Shows a number on a label and animates its rises. A new number goes through setNum, which starts
 * the Count routine; each frame of that passes a number to Show, which writes the label through
 * SetText and then tells onNumUpdate. On an inactive object setNum writes the label directly. The
 * looping sound is started and stopped by Count, and stopped again on removal.
 */
#include "ui/labels/NumShow.h"

#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr float kCountFrames = 30;

/// Cut, not rounded, and without trailing zeros.
std::string NumberText(float num, int decimals) {
    // With one decimal, 2.57 becomes 25.7, is cut to 25 and gives 2.5.
    const float scale = std::pow(10.0f, float(decimals));
    const float cut = std::trunc(num * scale) / scale + 0.0f;  // Adding zero takes the sign off a negative zero.
    return decimals == 0 ? Format("{:.0f}", cut) : Format("{}", cut);
}

}  // namespace

template <class Label>
void CountingLabel<Label>::Describe(Fields<CountingLabel>& fields) {
    fields.Add("numText", &CountingLabel::m_NumText);
    fields.Add("icon", &CountingLabel::icon);
    fields.Add("prefix", &CountingLabel::prefix);
    fields.Add("suffix", &CountingLabel::suffix);
    fields.Add("round", &CountingLabel::m_Round);
    fields.Add("testAddNum", &CountingLabel::testAddNum);
    fields.Handler("TestAdd10", &CountingLabel::TestAdd10);
}

template <class Label>
void CountingLabel<Label>::OnCreate() {
    // A player that was set before creation is kept.
    if (!m_AudioPlay)
        m_AudioPlay = std::make_shared<NumShowAudioPlay>();
}

template <class Label>
void CountingLabel<Label>::OnRemove() {
    StopSound();
}

/// Looked up on use, as a label that has never been active is written to as well.
template <class Label>
Ref<Label> CountingLabel<Label>::label() {
    return Cached(m_NumText);
}

template <class Label>
void CountingLabel<Label>::setNum(float value) {
    // The target starts at -1, so a first value of 0 still gets through and is written.
    if (value == m_Num)
        return;
    // Both fields take the new target at once, so num() gives the final number while the label is
    // still counting.
    const float rise = value - std::exchange(m_Num, value);
    const float from = std::exchange(m_CurShowNum, value);
    // An older count would go on writing its own numbers over the new ones.
    StopAllRoutines();
    // The step is at least 1: a rise of 300 takes 30 frames of 10, a rise of 12 takes 12 frames of
    // 1.
    if (object().activeInHierarchy())
        StartRoutine(Count(from, value, std::max(1.0f, rise / kCountFrames)));
    else
        SetText(value);
}

template <class Label>
void CountingLabel<Label>::Init(float num, std::string prexStr, std::string suffStr, int round) {
    m_CurShowNum = m_Num = num;
    prefix = std::move(prexStr);
    suffix = std::move(suffStr);
    m_Round = round;
    SetText(num);
}

template <class Label>
void CountingLabel<Label>::SetText(float num, std::string_view before, std::string_view after, int round) {
    // A negative number of decimals empties the label, prefix and suffix included.
    if (label())
        m_NumText->setText(round < 0 ? "" : Format("{}{}{}", before, NumberText(num, round), after));
}

template <class Label>
void CountingLabel<Label>::SetTextColor(Color color) {
    if (label())
        m_NumText->setColor(color);
}

template <class Label>
Routine CountingLabel<Label>::Count(float from, float target, float step) {
    if (m_AudioPlay)
        m_AudioPlay->PlayLoopAudio(m_AudioPlay->toPlayAudio());
    // A step can be too small to change a large float.
    for (float shown = from; shown < target && shown + step > shown;) {
        shown += step;
        Show(shown);
        co_await NextFrame{};
    }
    // Also reached when the loop never ran, which is how a lower number appears at once, and it
    // makes the count end exactly on the target.
    Show(target);
    StopSound();
}

template <class Label>
void CountingLabel<Label>::Show(float num) {
    SetText(num);
    Call(onNumUpdate, num);
}

template <class Label>
void CountingLabel<Label>::StopSound() {
    if (m_AudioPlay)
        m_AudioPlay->StopLoopAudio(m_AudioPlay->toPlayAudio());
}

// The member definitions are in this source file, so a further kind of label needs its own line
// here.
template class CountingLabel<Text>;
template class CountingLabel<MeshText>;

REGISTER_COMPONENT(NumShow);
REGISTER_COMPONENT(NumShowMeshText);

}  // namespace ember
