/*
 * Sinks its object at a steady speed once a living player has passed it, and switches it off at
 * full depth.
 */
#include "level/track/SinkWhenPassed.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

// In units a second: the default depth of 3.8 takes about 0.35 s.
constexpr float kSinkSpeed = 11;

}  // namespace

void SinkWhenPassed::Describe(Fields<SinkWhenPassed>& fields) {
    fields.Add("passedAt", &SinkWhenPassed::passedAt);
    fields.Add("depth", &SinkWhenPassed::depth);
}
REGISTER_COMPONENT(SinkWhenPassed);

void SinkWhenPassed::OnFrame() {
    // Once m_Sunk is above 0 the sinking goes on, even if the player dies or turns back.
    if (m_Sunk == 0 && !IsPassed())
        return;
    const float step = kSinkSpeed * Time::deltaTime();
    transform().Translate(-kUp * step);
    m_Sunk += step;
    if (m_Sunk >= depth)
        object().SetActive(false);
}

bool SinkWhenPassed::IsPassed() const {
    const Ref<MBattleController> level = mBattleController();
    const Ref<Player> player = level ? level->me() : nullptr;
    return player && !player->dead() && transform().InverseTransformPoint(player->transform().position()).z > passedAt;
}

}  // namespace ember
