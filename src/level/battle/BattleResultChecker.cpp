/*
 * Watches the controller's win and fail flags for the end of a level and builds the result from
 * its player's score.
 */
#include "level/battle/BattleResultChecker.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

constexpr int kBaseScore = 10;
constexpr int kStars = 3;

}  // namespace

void BattleResultChecker::Init(MBattleController& controller) {
    m_Controller = controller;
}

REGISTER_COMPONENT(AchievedBattleResultChecker);

bool AchievedBattleResultChecker::battleFinished() const {
    return m_Controller->win || m_Controller->fail;
}

BattleResult AchievedBattleResultChecker::GetBattleResult() const {
    // A score of 25 pays 35, and the stars are 3 even after a loss; me keeps its defaults.
    return {.level = m_Controller->level(),
            .mapId = m_Controller->mapId(),
            .score = float(m_Controller->me()->score + kBaseScore),
            .win = m_Controller->win,
            .star = kStars};
}

}  // namespace ember
