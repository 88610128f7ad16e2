#pragma once

#include "platform/math/Math.h"

namespace ember {

/// What the battle panel's buttons ask of its screen.
class IBattleMainUI {
public:
    virtual void OnClickGoBack() = 0;
    virtual void OnClickRestart() = 0;
    virtual void OnClickLevelList() = 0;
    virtual void OnClickAdSkipLevel() = 0;
    virtual void OnClickSetting() = 0;

protected:
    virtual ~IBattleMainUI() = default;
};

/// What the battle panel's joystick and action buttons ask of its screen.
class IMBattleUI {
public:
    virtual void OnOptMove(Vec2 offset) = 0;
    virtual void OnOptStay(Vec2 pos) = 0;
    virtual void OnOptStop() = 0;
    virtual void OnOptSkill() = 0;
    virtual void OnOptAttack() = 0;

protected:
    virtual ~IMBattleUI() = default;
};

}  // namespace ember
