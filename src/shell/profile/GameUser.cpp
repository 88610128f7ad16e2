/*
 * Keeps the player's amounts in memory and writes the profile as one JSON text when it changes.
 * Coin changes end in UpdateCoin and diamond changes in UpdateDiamond, which set the field, save
 * if asked and only then raise the event, so a listener finds the new amount in place. The day of
 * the last login lies in Prefs, apart from the save file.
 */
#include "shell/profile/GameUser.h"

#include "core/GameDebug.h"
#include "platform/scene/World.h"
#include "platform/services/Calendar.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "shell/profile/LocalUserData.h"

namespace ember {
namespace {

constexpr char kLastLoginDayKey[] = "LastLoginDay_Key";

// Held by World and not by a profile, so a listener needs no GameUser to subscribe.
struct ProfileEvents {
    Event<float> coin;
    Event<int> diamond;
};

}  // namespace

Event<float>& GameUser::onUpdateCoin() {
    return World::Use<ProfileEvents>().coin;
}

Event<int>& GameUser::onUpdateDiamond() {
    return World::Use<ProfileEvents>().diamond;
}

int GameUser::lastLoginDay() {
    return Prefs::GetInt(kLastLoginDayKey);
}

void GameUser::setLastLoginDay(int day) {
    Prefs::SetInt(kLastLoginDayKey, day);
}

std::filesystem::path GameUser::savePath() {
    return DataFolder::path() / "user_data.data";
}

void GameUser::Init(const LocalUserData& data) {
    m_Id = data.id;
    m_Coin = data.coin;
    m_Diamond = data.diamond;
    m_Level = data.level;
    m_MultiRewardLv = data.multiRewardLv;
    m_LoginDays = data.loginDays;
    m_AcquiredDailyReward = data.acquiredDailyRewared.value_or(std::vector<int>{});
    // Has to come before CountLogin, which may save the whole profile: a subclass's fields would
    // otherwise be written before they were loaded.
    _Init(data);
    CountLogin();
}

void GameUser::CountLogin() {
    const int today = Calendar::LocalNow().day;
    if (today == lastLoginDay())
        return;
    ++m_LoginDays;
    setLastLoginDay(today);
    GameDebug::LogError(Format("登录天数+1:{0}", m_LoginDays));
    UpdateLocalData();
}

std::unique_ptr<LocalUserData> GameUser::GetLocalUserData() const {
    return std::make_unique<LocalUserData>(LocalUserData::User2Data(*this));
}

void GameUser::UpdateLocalData() const {
    // The call is virtual, so an MGameUser supplies an MLocalUserData and its own fields are saved
    // too.
    const std::string text = GetLocalUserData()->ToJson().Dump();
    Files::Write(savePath(), text);
    GameDebug::Log("更新本地数据：" + text);
}

void GameUser::UpdateCoin(float coin, bool updateRemote) {
    GameDebug::Log(Format("金币由{0} 更新为：{1}", m_Coin, coin));
    m_Coin = coin;
    if (updateRemote)
        UpdateLocalData();
    onUpdateCoin().Raise(coin);
}

void GameUser::AddCoin(int num, bool updateData) {
    UpdateCoin(std::max(m_Coin + float(num), 0.0f), updateData);
}

void GameUser::ReduceCoin(int num, bool updateData) {
    // Stops at 0: with 30 coins, taking 50 leaves 0 and not -20. A caller that needs the full
    // price paid must compare it with coin() first.
    const float left = std::max(m_Coin - float(num), 0.0f);
    GameDebug::Log(Format("coin :{0} 减去：{1} to:{2}", m_Coin, num, left));
    UpdateCoin(left, updateData);
}

void GameUser::UpdateDiamond(int diamond, bool updateRemote) {
    m_Diamond = diamond;
    if (updateRemote)
        UpdateLocalData();
    onUpdateDiamond().Raise(diamond);
}

void GameUser::UpdateLevel(int level) {
    m_Level = level;
    UpdateLocalData();
}

bool GameUser::AcquiredDailyReward(int day) {
    if (std::ranges::count(m_AcquiredDailyReward, day) > 0) {
        GameDebug::LogError(Format("登陆奖励第{0}天已获取，不可重复获取", day));
        return false;
    }
    m_AcquiredDailyReward.push_back(day);
    UpdateLocalData();
    return true;
}

void GameUser::UpdateLevelStar(int level, int star) {
    if (level >= 1 && level <= std::ssize(m_LevelStars))
        m_LevelStars[level - 1] = std::max(m_LevelStars[level - 1], star);
    else
        GameDebug::LogError(Format("m_LevelStars.Count：{0}   level：{1}", m_LevelStars.size(), level));
}

}  // namespace ember
