/*
 * Creates the battle panel under this screen, hands it the level's controller, and answers the
 * panel's buttons. Init makes the panel on first use and keeps it in m_Panel for later calls, and
 * the hide and delete hooks animate and destroy that same panel. Going back, restarting and moving
 * on all run through LeaveLevel, while the level list and the settings open as further displays.
 */
#include "screens/hud/BattleUIViewController.h"

#include "core/ResourceManager.h"
#include "level/battle/BattleController.h"
#include "level/battle/BattleSceneController.h"
#include "screens/LeaveLevel.h"
#include "screens/MenuPanel.h"
#include "screens/hud/BattleMainUI.h"
#include "screens/levels/MapListDisplayController.h"
#include "screens/settings/GameSettingViewController.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/panel/ViewPath.h"

namespace ember {

REGISTER_COMPONENT(BattleUIViewController);

Ref<BattleSceneController> BattleUIViewController::battleScene() const {
    return GetInParents<BattleSceneController>();
}

Ref<BattleMainUI> BattleUIViewController::Init(Ref<BattleController> battleController) {
    try {
        if (!m_Panel)
            m_Panel = InitBattleUI();
        // This runs on every call, so a panel that already exists is set up again for the new
        // controller. If it throws a std::exception, the panel is still returned, because m_Panel
        // was set before.
        m_Panel->Init(battleController);
    } catch (const std::exception& e) {
        GameDebug::LogException(e);
    }
    return m_Panel;
}

Ref<BattleMainUI> BattleUIViewController::InitBattleUI() {
    const Ref<BattleMainUI> pref = ResourceManager::Load<BattleMainUI>(ViewPath::BattlePanel);
    if (!pref) {
        GameDebug::LogError("battle ui prefab null");
        return {};
    }
    m_Panel = Instantiate(pref, transform());
    m_Panel->setUiListener(this);
    m_Panel->SetViewController(this);
    return m_Panel;
}

void BattleUIViewController::WillHideView() {
    if (m_Panel)
        m_Panel->PlayHideAnim();
}

void BattleUIViewController::OnViewDelete() {
    DestroyObject(m_Panel);
}

void BattleUIViewController::OnClickGoBack() {
    LeaveLevel::ToCurrent();
}

void BattleUIViewController::OnClickRestart() {
    // Level and map id both come from the running controller, so a restart asks for the same map
    // again.
    const Ref<BattleController> controller = battleScene()->battleController();
    LeaveLevel::To(controller->level(), controller->mapId());
}

void BattleUIViewController::OnClickLevelList() {
    GameDebug::Log("OnClickLevelList");
    battleScene()->battleSceneNav().LoadDisplay<MapListDisplayController>({}, false)->Init(MapListPanelData{});
}

void BattleUIViewController::OnClickSetting() {
    if (!MenuPanel::Covers(this))
        parentNav()->LoadDisplay<GameSettingViewController>({}, false);
}

void BattleUIViewController::OnWatchAdEnd() {
    GameDebug::Log("跳到下一关");
    LeaveLevel::ToNext();
}

}  // namespace ember
