/*
 * Opens the level list as a screen and acts on what is pressed in it. The data may arrive before
 * or after the panel exists: Init stores it and passes it to an open panel, and WillLoadView
 * passes on what was stored. The panel reports back through IMapListPanel, so a chosen level
 * starts loading and the back button leads to another screen. The subclass at the end changes only
 * where back leads.
 */
#include "screens/levels/MapListDisplayController.h"

#include "platform/services/Parse.h"
#include "platform/storage/Prefs.h"
#include "screens/LeaveLevel.h"
#include "screens/MenuPanel.h"
#include "screens/hud/BattleUIViewController.h"
#include "shell/Game.h"
#include "shell/scenes/LoadingSceneController.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/panel/ViewPath.h"

namespace ember {
namespace {

constexpr int kPanelLayer = 5;

}  // namespace

REGISTER_COMPONENT(MapListDisplayController);

double MapListDisplayController::lastRequestMapListTime() {
    return ParseNumber<double>(Prefs::GetString(LastRequestMapListTimeKey)).value_or(0);
}

void MapListDisplayController::setLastRequestMapListTime(double time) {
    Prefs::SetString(LastRequestMapListTimeKey, TextOf(time));
}

void MapListDisplayController::Init(std::optional<MapListPanelData> data) {
    m_Data = std::move(data);
    if (panel)
        panel->Init(m_Data, this);
}

void MapListDisplayController::WillLoadView() {
    // A panel that is already set is reused and just filled again.
    if (!panel)
        panel = MenuPanel::Open<MapListPanel>(*this, ViewPath::MapListPanel, "mapListPanel");
    if (!panel)
        return;
    panel->setLayer(kPanelLayer);
    panel->Init(m_Data, this);
}

void MapListDisplayController::DidLoadView() {
    // Without a panel there would be nothing on screen to press, so the player is sent back at
    // once.
    if (!panel)
        OnClickGoBack();
}

void MapListDisplayController::WillHideView() {
    MenuPanel::FadeOut(panel);
}

void MapListDisplayController::OnViewDelete() {
    DestroyObject(panel);
}

void MapListDisplayController::OnSelectItem(MapListItem& item) {
    // A second choice would be stored, while the first is the one that loads.
    if (LoadingSceneController::busy())
        return;
    Game::setCurLevel(item.level());
    LeaveLevel::To(item.level(), 0);
}

void MapListDisplayController::OnClickGoBack() {
    parentNav()->LoadDisplay<BattleUIViewController>();
}

REGISTER_COMPONENT(MMapListViewController);

void MMapListViewController::OnClickGoBack() {
    MenuPanel::ReturnHome(*this);
}

}  // namespace ember
