#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// What one participant brings into a level.
struct BattlePlayerData {
    std::int64_t playerId = 0;  ///< The player of this device is 1.
    std::string name;
    int roleId = 0;  ///< The skin.
    int boltId = 0;
    int speedLevel = 0;
    int boltRadiusLevel = 0;
    int boltLengthLevel = 0;

    std::string ToString() const;
};

/// A level before it is played.
struct BattleData {
    int level = 0;
    int mapId = 0;  ///< The number of the scene. Late levels replay earlier maps.
    std::vector<BattlePlayerData> players;

    std::string ToString() const;
};

struct GameBattleData : BattleData {
    bool firstTimeLevelGame = true;
};

struct BattleResultUser {
    std::int64_t userId = 0;
    std::string name;
    int roleId = 0;
    int skinIndex = 0;
    int lv = 0;
    int getCoin = 0;
    int getDiamond = 0;
};

/// A level after it has ended.
struct BattleResult {
    int level = 0;
    int mapId = 0;
    float score = 0;  ///< Paid out as coins.
    bool win = false;
    int star = 0;
    BattleResultUser me;
};

struct BattleMapData {
    int mapId = 0;
    int targetScore = 0;
    int limitTime = 0;
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float noBugAreaMinX = 0;
    float noBugAreaMaxX = 0;
    float noBugAreaMinZ = 0;
    float noBugAreaMaxZ = 0;
};

}  // namespace ember
