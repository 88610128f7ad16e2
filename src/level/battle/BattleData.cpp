/*
 * Turns battle data into text: the level's line holds its numbers and then the text of each
 * player, taken from BattlePlayerData::ToString.
 */
#include "level/battle/BattleData.h"

#include "core/GameDebug.h"

#include <ranges>

namespace ember {

std::string BattlePlayerData::ToString() const {
    return Format("Id:{0}  roleId:{1}", playerId, roleId);
}

std::string BattleData::ToString() const {
    return Format("level:{0}  mapId:{1}  players:{2}", level, mapId,
                  GameDebug::GetListStr(players | std::views::transform(&BattlePlayerData::ToString)));
}

}  // namespace ember
