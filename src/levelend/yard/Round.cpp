/*
 * Listens to its enemy groups and reports to LevelEndCtrl when the last of them is dead.
 */
#include "levelend/yard/Round.h"

#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/EnemiesGroup.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"

namespace ember {

void Round::Describe(Fields<Round>& fields) {
    fields.Add("roundId", &Round::roundId);
    fields.Add("groups", &Round::groups);
    fields.Add("playerPos", &Round::playerPos);
    fields.Add("Cleared", &Round::Cleared);
}
REGISTER_COMPONENT(Round);

void Round::OnCreate() {
    if (groups.empty())
        groups = GetAllInChildren<EnemiesGroup>();
    wall = GetInChildren<BlockEntity2>();
    for (const Ref<EnemiesGroup>& group : groups) {
        group->onAllDie = Bind(&Round::OnGroupClear);
        // A round cleared by content is not reported from here: LevelEndCtrl reads the flag when
        // it is created.
        if (Cleared)
            SetActive(group, false);
    }
    if (Cleared)
        SetActive(wall, false);
    roundClear = Cleared;
}

void Round::OnGroupClear(EnemiesGroup&) {
    // Runs at each group's end, but passes only when all are dead, and once, as Cleared is set
    // below.
    if (Cleared || !std::ranges::all_of(groups, [](const Ref<EnemiesGroup>& group) { return group->allDie(); }))
        return;
    mLevelEndCtrl()->OnRoundClear(*this);
    roundClear = Cleared = true;
}

}  // namespace ember
