#pragma once

#include "screens/hud/IBattleMainUI.h"
#include "ui/navigation/ViewController.h"

namespace ember {

class BattleController;
class BattleMainUI;
class BattleSceneController;

/// The screen of the battle panel.
class BattleUIViewController : public ViewController, public IBattleMainUI {
public:
    Ref<BattleMainUI> panel() const { return m_Panel; }
    Ref<BattleSceneController> battleScene() const;

    /// Makes the panel when there is none. A failure is logged, and may leave the result empty.
    Ref<BattleMainUI> Init(Ref<BattleController> battleController);
    void WillHideView() override;
    void OnViewDelete() override;

    void OnClickGoBack() override;
    void OnClickRestart() override;
    void OnClickLevelList() override;
    void OnClickAdSkipLevel() override {}
    void OnClickSetting() override;
    void OnWatchAdEnd();

private:
    virtual Ref<BattleMainUI> InitBattleUI();

    Ref<BattleMainUI> m_Panel;
};

}  // namespace ember
