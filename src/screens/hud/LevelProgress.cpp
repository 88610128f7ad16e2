/*
 * Fills the progress bar from the player's z position on the track. Each frame asks for the battle
 * controller, and the first time one is found, Init writes the level numbers and works out where
 * the bar is full.
 */
#include "screens/hud/LevelProgress.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/hud/MBattleMainUI.h"

namespace ember {
namespace {

/// The bar is full this far before the level end.
constexpr float kFinishLead = 4;

}  // namespace

void LevelProgress::Describe(Fields<LevelProgress>& fields) {
    fields.Require("levelProgress", &LevelProgress::levelProgress);
    fields.Require("curLevelText", &LevelProgress::curLevelText);
    fields.Require("nextLevelText", &LevelProgress::nextLevelText);
}
REGISTER_COMPONENT(LevelProgress);

Ref<MBattleController> LevelProgress::MBattleController() {
    if (!mBattleController) {
        mBattleController = GetInParents<MBattleMainUI>()->MBattleController();
        if (mBattleController)
            Init(*mBattleController);
    }
    return mBattleController;
}

void LevelProgress::Init(const ember::MBattleController& controller) {
    curLevelText->setText(std::to_string(controller.level()));
    nextLevelText->setText(std::to_string(controller.level() + 1));
    // With the level end at z 104, levelEndPosz becomes 100, and a player at z 50 half fills the
    // bar.
    if (const Ref<LevelEndCtrl> levelEnd = controller.levelEndCtrl())
        levelEndPosz = levelEnd->transform().position().z - kFinishLead;
}

void LevelProgress::OnFrame() {
    const auto controller = MBattleController();
    // levelEndPosz stays 0 when there is no level end, so this test also prevents a division by
    // zero.
    if (controller && controller->GameStarted() && levelEndPosz > 0)
        levelProgress->setValue(controller->me()->transform().position().z / levelEndPosz);
}

}  // namespace ember
