#pragma once

#include <string>

namespace ember {

namespace AchievementType {

inline constexpr int MeltPierce10Walls = 1;
inline constexpr int PassThrough10Snowdrifts = 2;
inline constexpr int PickUp100BoltItems = 3;
inline constexpr int Melt5Candles = 4;
inline constexpr int Kill20Enemies = 5;
inline constexpr int Grow1Giant = 6;
inline constexpr int HeatWithFire10Times = 7;
inline constexpr int Forge20MetalBricks = 8;
inline constexpr int GrowARedGiant = 9;
inline constexpr int Kill20EnemiesWithGiant = 10;

}  // namespace AchievementType

/// The counters and the claimed flags of the achievements, kept in the preferences.
class AchievementCtrl {
public:
    static AchievementCtrl& instance();
    static std::string AchievementKey(int type);
    static std::string AchievementHasGotRewardKey(int type);

    void AddOneValue(int type);
    int GetAchievementValue(int type) const;
    void UploadAchievement(int type, int value);

    /// The target has been reached, whether or not the reward was claimed. False for an unknown type.
    bool IsAchievementCanGetReward(int type) const;
    bool HasGotAchievementReward(int type) const;
    /// Marks the reward as claimed; false when it was, or the type is unknown. The target is the caller's to test.
    bool RequestGetAchievementReward(int type);
};

}  // namespace ember
