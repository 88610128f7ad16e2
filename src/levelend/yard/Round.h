#pragma once

#include "level/ViewEntity.h"

namespace ember {

class BlockEntity2;
class EnemiesGroup;

/// One round of the giant's battle. It is cleared when all its enemies are dead, whether or not its wall stands.
class Round : public LevelEndViewEntity {
public:
    int roundId = 0;
    std::vector<Ref<EnemiesGroup>> groups;  ///< All among the children when empty.
    Ref<Transform> playerPos;
    bool roundClear = false;
    Ref<BlockEntity2> wall;
    bool Cleared = false;  ///< Set by content, the round starts without its enemies and its wall.

    static void Describe(Fields<Round>& fields);

    void OnGroupClear(EnemiesGroup& group);

private:
    void OnCreate() override;
};

}  // namespace ember
