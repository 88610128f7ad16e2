/*
 * Turns the panel's input into orders for the battle controller. The base screen passes on moves,
 * stops and attacks, and only logs a skill or a tap on the level list. The derived screen adds the
 * red dot for tasks and a real level list. The forwarding methods look the controller up through
 * the battle scene on each call and use it unchecked, so input must come only while a level of
 * this kind is loaded.
 */
#include "screens/hud/MBattleUIViewController.h"

#include "core/GameDebug.h"
#include "level/battle/BattleSceneController.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleDataConfig.h"
#include "platform/content/Fields.h"
#include "screens/MenuPanel.h"
#include "screens/hud/MBattleMainUI.h"
#include "screens/levels/MapListDisplayController.h"
#include "screens/tasks/TaskViewController.h"
#include "shell/MGame.h"
#include "ui/navigation/ViewControllerNav.h"

namespace ember {

REGISTER_COMPONENT(IMBattleUiViewController);

Ref<MBattleController> IMBattleUiViewController::MBattleController() const {
    return battleScene()->battleController().As<ember::MBattleController>();
}

void IMBattleUiViewController::OnClickLevelList() {
    GameDebug::Log("OnClickLevelList");
}

void IMBattleUiViewController::OnOptMove(Vec2 offset) {
    MBattleController()->OptPlayerMove(offset);
}

void IMBattleUiViewController::OnOptStop() {
    MBattleController()->OptPlayerStopMove();
}

void IMBattleUiViewController::OnOptSkill() {
    GameDebug::Log("OnOptSkill");
}

void IMBattleUiViewController::OnOptAttack() {
    MBattleController()->OptPlayerAttack();
}

REGISTER_COMPONENT(MBattleUIViewController);

void MBattleUIViewController::WillLoadView() {
    // A panel of another type has no task dot, so it is left alone.
    if (const Ref<MBattleMainUI> home = panel().As<MBattleMainUI>())
        SetActive(home->taskRedPoint, TaskViewController::SomeItemCanGet());
}

void MBattleUIViewController::OnClickLevelList() {
    GameDebug::Log("OnClickLevelList");
    const Ref<MGame> game = MGame::instance();
    if (!game || MenuPanel::Covers(this))
        return;
    MapListPanelData data;
    // Levels count from 1 and the last one is included, so a loopMaxLevel of 30 gives 30 rows.
    // Every row is active, whatever its stars.
    for (int level = 1; level <= game->MBattleDataConfig()->loopMaxLevel; ++level)
        data.itemDatas.push_back(MapListItemData{.level = level, .active = true, .star = game->user()->GetStar(level)});
    battleScene()->battleSceneNav().LoadDisplay<MMapListViewController>({}, false)->Init(std::move(data));
}

}  // namespace ember
