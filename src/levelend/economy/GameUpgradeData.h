#pragma once

namespace ember {

/// The three upgrades that melt buys. Their levels live in the preferences, and nothing resets them.
class GameUpgradeData {
public:
    static constexpr char capacityKey[] = "Key_Capacity";
    static constexpr char moveSpeedKey[] = "Key_MoveSpeed";
    static constexpr char smelterSpeedKey[] = "Key_SmelterSpeed";
    static constexpr int kTopLevel = 10;

    static GameUpgradeData& instance();

    int capacityLevel() const;
    void setCapacityLevel(int level);
    void UpgradeCapacity() { setCapacityLevel(capacityLevel() + 1); }
    /// Pieces of iron.
    int capacity() const;

    int moveSpeedLevel() const;
    void setMoveSpeedLevel(int level);
    void UpgradeMoveSpeed() { setMoveSpeedLevel(moveSpeedLevel() + 1); }
    float moveSpeed() const;

    int smelterSpeedLevel() const;
    void setSmelterSpeedLevel(int level);
    void UpgradeSmelterSpeed() { setSmelterSpeedLevel(smelterSpeedLevel() + 1); }
    /// Seconds between two gold bars.
    float smelterGenInterval() const;
};

}  // namespace ember
