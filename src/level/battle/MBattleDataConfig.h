#pragma once

#include "platform/scene/Component.h"

namespace ember {

class BattleDataConfig : public Component {
public:
    int loopMaxLevel = 4;  ///< The number of maps. Levels above it replay a random one.

    static void Describe(Fields<BattleDataConfig>& fields);
};

struct LevelArche {
    int level = 0;
    int limitTime = 0;  ///< Seconds.

    static void Describe(Fields<LevelArche>& fields);
};

/// The tuning that all levels share.
class MBattleDataConfig : public BattleDataConfig {
public:
    /// The template that carries the game's one configuration.
    static constexpr const char* kPath = "Data/DataConfig";

    float iron2Melt = 0.5f;  ///< Melt made from one piece of iron.
    std::vector<LevelArche> levels;
    int killEnemyScore = 5;
    int killWallScore = 10;

    static void Describe(Fields<MBattleDataConfig>& fields);

    const LevelArche* GetLevel(int level) const { return FindWithID(levels, level); }

    /// Ids count from 1. One outside a list that has entries is logged.
    template <class T>
    static const T* FindWithID(const std::vector<T>& records, int id) {
        return !records.empty() && CheckId(id, records.size()) ? &records[id - 1] : nullptr;
    }

private:
    static bool CheckId(int id, std::size_t count);
};

}  // namespace ember
