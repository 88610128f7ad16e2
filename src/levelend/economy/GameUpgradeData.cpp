/*
 * Turns stored upgrade levels into a capacity, a move speed and a wait between gold bars. Nothing
 * is cached: a getter reads its level from the preferences at the call, so an upgrade counts from
 * the next read on.
 */
#include "levelend/economy/GameUpgradeData.h"

#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"

namespace ember {
namespace {

constexpr int kBaseCapacity = 30;
constexpr int kCapacityPerLevel = 10;
constexpr float kBaseMoveSpeed = 6;
constexpr float kMoveSpeedPerLevel = 0.5f;
constexpr float kBaseGenInterval = 5;
constexpr float kGenIntervalPerLevel = 0.4f;
constexpr float kShortestGenInterval = 0.2f;

// Caps the level from above, so an upgrade at level 10 asks for 11 and stores 10 again.
void StoreLevel(const char* key, int level) {
    Prefs::SetInt(key, std::min(level, GameUpgradeData::kTopLevel));
}

}  // namespace

GameUpgradeData& GameUpgradeData::instance() {
    return World::Use<GameUpgradeData>();
}

int GameUpgradeData::capacityLevel() const {
    return Prefs::GetCount(capacityKey, kTopLevel);
}

void GameUpgradeData::setCapacityLevel(int level) {
    StoreLevel(capacityKey, level);
}

int GameUpgradeData::capacity() const {
    return kBaseCapacity + kCapacityPerLevel * capacityLevel();
}

int GameUpgradeData::moveSpeedLevel() const {
    return Prefs::GetCount(moveSpeedKey, kTopLevel);
}

void GameUpgradeData::setMoveSpeedLevel(int level) {
    StoreLevel(moveSpeedKey, level);
}

float GameUpgradeData::moveSpeed() const {
    return kBaseMoveSpeed + kMoveSpeedPerLevel * float(moveSpeedLevel());
}

int GameUpgradeData::smelterSpeedLevel() const {
    return Prefs::GetCount(smelterSpeedKey, kTopLevel);
}

void GameUpgradeData::setSmelterSpeedLevel(int level) {
    StoreLevel(smelterSpeedKey, level);
}

// Higher levels shorten the wait: level 0 gives 5 seconds, and level 10 gives 5 - 10 * 0.4 = 1.
// The lower bound keeps the interval positive should the constants change.
float GameUpgradeData::smelterGenInterval() const {
    return std::max(kBaseGenInterval - kGenIntervalPerLevel * float(smelterSpeedLevel()), kShortestGenInterval);
}

}  // namespace ember
