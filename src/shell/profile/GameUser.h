#pragma once

#include "platform/scene/Event.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ember {

class LocalUserData;

/// The player's profile. A change is written to the save file before it returns, unless its caller says not to.
class GameUser {
public:
    virtual ~GameUser() = default;

    /// Both carry the new amount.
    static Event<float>& onUpdateCoin();
    static Event<int>& onUpdateDiamond();
    /// A day of the month.
    static int lastLoginDay();
    static void setLastLoginDay(int day);
    static std::filesystem::path savePath();

    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    float coin() const { return m_Coin; }
    int diamond() const { return m_Diamond; }
    /// The highest level reached.
    int level() const { return m_Level; }
    int loginDays() const { return m_LoginDays; }
    int multiRewardLv() const { return m_MultiRewardLv; }
    /// The login days whose bonus has been claimed.
    const std::vector<int>& acquiredDailyReward() const { return m_AcquiredDailyReward; }

    /// Takes over a saved profile, and counts today's login.
    void Init(const LocalUserData& data);
    virtual std::unique_ptr<LocalUserData> GetLocalUserData() const;
    void UpdateLocalData() const;

    void UpdateCoin(float coin, bool updateRemote = true);
    /// Neither goes below 0.
    void AddCoin(int num, bool updateData = true);
    void ReduceCoin(int num, bool updateData = true);
    void UpdateDiamond(int diamond, bool updateRemote = true);
    void AddDiamond(int num) { UpdateDiamond(std::max(m_Diamond + num, 0)); }
    void ReduceDiamond(int num) { AddDiamond(-num); }
    void UpdateLevel(int level);

    /// Claims a day's login bonus; false when it was claimed before.
    bool AcquiredDailyReward(int day);
    int GetStar(int /*level*/) const { return 0; }
    void UpdateLevelStar(int level, int star);

private:
    virtual void _Init(const LocalUserData& /*data*/) {}
    void CountLogin();

    int m_Id = 0;
    std::string m_Name;
    float m_Coin = 0;
    int m_Diamond = 0;
    int m_Level = 0;
    int m_LoginDays = 0;
    int m_MultiRewardLv = 0;
    std::vector<int> m_AcquiredDailyReward;
    std::vector<int> m_LevelStars;
};

}  // namespace ember
