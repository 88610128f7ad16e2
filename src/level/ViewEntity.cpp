#include "level/ViewEntity.h"

#include "level/battle/MBattleController.h"

namespace ember {

Ref<MBattleController> ViewEntity::mBattleController() const {
    return CachedInParents(m_BattleContorller);
}

}  // namespace ember
