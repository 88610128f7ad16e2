#pragma once

#include "level/battle/BattleData.h"
#include "platform/scene/Component.h"

namespace ember {

class MBattleController;

/// Decides when a level is over, and with what result.
class BattleResultChecker : public Component {
public:
    virtual void Init(MBattleController& controller);
    virtual bool battleFinished() const = 0;
    virtual BattleResult GetBattleResult() const = 0;

    static int Round(float x) { return int(x + 0.5f); }

protected:
    Ref<MBattleController> m_Controller;
};

/// The level is over once it has been won or lost. A loss pays like a win.
class AchievedBattleResultChecker : public BattleResultChecker {
public:
    bool battleFinished() const override;
    BattleResult GetBattleResult() const override;
};

}  // namespace ember
