/*
 * Finds the controller above an object through a parent search, with a mutable field to cache the
 * result.
 */
#include "level/ViewEntity.h"

#include "level/battle/MBattleController.h"
#include "levelend/yard/LevelEndCtrl.h"

namespace ember {

Ref<MBattleController> ViewEntity::mBattleController() const {
    return CachedInParents(m_BattleContorller);
}

Ref<LevelEndCtrl> LevelEndViewEntity::mLevelEndCtrl() const {
    return CachedInParents(m_LevelEndCtrl);
}

}  // namespace ember
