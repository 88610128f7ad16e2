#pragma once

#include "screens/hud/BattleUIViewController.h"

namespace ember {

class MBattleController;

/// A battle screen that steers the player with its panel's joystick, and has no level list.
class IMBattleUiViewController : public BattleUIViewController, public IMBattleUI {
public:
    Ref<ember::MBattleController> MBattleController() const;

    void OnClickLevelList() override;
    void OnOptMove(Vec2 offset) override;
    void OnOptStay(Vec2 /*pos*/) override {}
    void OnOptStop() override;
    void OnOptSkill() override;
    void OnOptAttack() override;
};

/// The first screen of every level, and the one that all the others go back to.
class MBattleUIViewController : public IMBattleUiViewController {
public:
    void WillLoadView() override;
    void OnClickLevelList() override;
};

}  // namespace ember
