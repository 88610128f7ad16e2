#include "screens/hud/MBattleUIViewController.h"

#include "core/GameDebug.h"
#include "level/battle/BattleSceneController.h"
#include "level/battle/MBattleController.h"
#include "platform/content/Fields.h"
#include "screens/hud/MBattleMainUI.h"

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
    if (const Ref<MBattleMainUI> home = panel().As<MBattleMainUI>())
        SetActive(home->taskRedPoint, false);
}

void MBattleUIViewController::OnClickLevelList() {
    GameDebug::Log("OnClickLevelList");
}

}  // namespace ember
