/*
 * Binds the battle tuning to its data names and guards the lookup of records by id. FindWithID in
 * the header calls CheckId before it indexes a list that has entries.
 */
#include "level/battle/MBattleDataConfig.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"

namespace ember {

void BattleDataConfig::Describe(Fields<BattleDataConfig>& fields) {
    fields.Add("loopMaxLevel", &BattleDataConfig::loopMaxLevel);
}
REGISTER_COMPONENT(BattleDataConfig);

void LevelArche::Describe(Fields<LevelArche>& fields) {
    fields.Add("level", &LevelArche::level);
    fields.Add("limitTime", &LevelArche::limitTime);
}

void MBattleDataConfig::Describe(Fields<MBattleDataConfig>& fields) {
    fields.Inherit<BattleDataConfig>();
    fields.Add("iron2Melt", &MBattleDataConfig::iron2Melt);
    fields.Add("levels", &MBattleDataConfig::levels);
    fields.Add("killEnemyScore", &MBattleDataConfig::killEnemyScore);
    fields.Add("killWallScore", &MBattleDataConfig::killWallScore);
}
REGISTER_COMPONENT(MBattleDataConfig);

// Ids run from 1 to count: of 4 records, 4 passes and 5 is logged. Without the lower bound, 0
// would pass too, and FindWithID would index one place before the first record.
bool MBattleDataConfig::CheckId(int id, std::size_t count) {
    const bool inRange = id >= 1 && std::size_t(id) <= count;
    if (!inRange)
        GameDebug::LogError(Format("id:{0}   arr length:{1}", id, count));
    return inRange;
}

}  // namespace ember
