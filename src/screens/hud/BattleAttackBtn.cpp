/*
 * Tells a tap from a hold by the real time between press and release, and runs the click action a
 * moment after a quick release.
 */
#include "screens/hud/BattleAttackBtn.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

constexpr float kClickDelay = 0.016f;

}  // namespace

void BattleAttackBtn::Describe(Fields<BattleAttackBtn>& fields) {
    fields.Add("stayJudgeTime", &BattleAttackBtn::stayJudgeTime);
}
REGISTER_COMPONENT(BattleAttackBtn);

void BattleAttackBtn::OnPointerDown(const PointerEvent& /*event*/) {
    m_ButtonDownTime = Time::realTime();
}

void BattleAttackBtn::OnPointerUp(const PointerEvent& /*event*/) {
    // With the default of 0.15, a release after 0.1 s is a tap, and one after 0.2 s does nothing.
    if (Time::realTime() - m_ButtonDownTime >= stayJudgeTime)
        return;
    if (onClick)
        CallAfter(kClickDelay, &BattleAttackBtn::InvokeOnClick);
    else
        GameDebug::LogError("onClick == null");
}

}  // namespace ember
