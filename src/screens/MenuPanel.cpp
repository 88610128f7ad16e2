/*
 * Shared steps for displays over the home screen: telling whether one is there, letting its panel
 * fade, and going back.
 */
#include "screens/MenuPanel.h"

#include "level/battle/MBattleSceneController.h"
#include "platform/widgets/Canvas.h"
#include "screens/hud/MBattleUIViewController.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/panel/PanelCommon.h"

namespace ember::MenuPanel {

bool Covers(Ref<ViewController> home) {
    // No home screen counts as not covered.
    return home && home->parentNav()->GetPeek() != home;
}

void FadeOut(Ref<PanelCommon> panel) {
    if (!panel)
        return;
    panel->Get<GraphicRaycaster>()->setEnabled(false);
    panel->PlayHideAnim();
}

void ReturnHome(const ViewController& display) {
    // The flag tells the cases apart: set, the battle UI is shown again; otherwise its display is
    // loaded anew.
    if (display.deletePreView)
        display.GetInParents<MBattleSceneController>()->ShowBattleUI();
    else
        display.parentNav()->LoadDisplay<MBattleUIViewController>();
}

}  // namespace ember::MenuPanel
