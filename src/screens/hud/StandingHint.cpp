/*
 * Shows a hint once the runner has stood idle for longer than kPatience. Each frame adds to the
 * wait or sets it back to zero, and the hint follows that value.
 */
#include "screens/hud/StandingHint.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ActionStateType.h"
#include "platform/content/Fields.h"
#include "screens/hud/MBattleMainUI.h"

namespace ember {
namespace {

/// Seconds. A player who steers on at once never sees the hint.
constexpr float kPatience = 0.2f;

}  // namespace

void StandingHint::Describe(Fields<StandingHint>& fields) {
    fields.Require("hint", &StandingHint::hint);
}
REGISTER_COMPONENT(StandingHint);

void StandingHint::OnFrame() {
    // At 0.03 seconds a frame, six frames give 0.18 and the seventh shows the hint.
    m_Waited = RunnerWaits() ? m_Waited + Time::deltaTime() : 0;
    hint->SetActive(m_Waited > kPatience);
}

bool StandingHint::RunnerWaits() const {
    const Ref<MBattleController> level = GetInParents<MBattleMainUI>()->MBattleController();
    if (!level || level->gameEnd())
        return false;
    const Ref<Player> player = level->me();
    return !player->achieved && !player->joystick && player->IsInAction(ActionStateType::idle);
}

}  // namespace ember
