#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace ember {

struct BattleResult;
class NumInfoUi;
class RoleEntity;
class Transform;

/// What a battle tells the panel that shows it.
class IBattleControllerView {
public:
    virtual void OnBattleStart() = 0;
    /// Shows a floating number over something in the world.
    virtual Ref<NumInfoUi> AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset, bool moveUp,
                                      const Vec3& moveUpTargetUVPos, bool follow) = 0;
    virtual void OnBattleEnd(const BattleResult& result) = 0;

protected:
    virtual ~IBattleControllerView() = default;
};

class IMBattleController : public IBattleControllerView {
public:
    virtual void HidePlayerInfo(RoleEntity& role) = 0;
    virtual void OnTimeOut() = 0;
    virtual void OnTriggerBoss() = 0;
    /// The player has arrived in the level-end area.
    virtual void OnPlayerAchieved() = 0;
};

}  // namespace ember
