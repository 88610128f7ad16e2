/*
 * Builds the rows of the task panel from the game's fixed tables and the player's progress, and
 * opens, fills and closes that panel. LoginRows and AchievementRows make fresh rows on each call,
 * so SomeItemCanGet and LoadTaskPanelData judge the current state by the same rules. Opening goes
 * through WillLoadView, which fills the panel, and then DidLoadView, which goes home when there is
 * none.
 */
#include "screens/tasks/TaskViewController.h"

#include "core/Localization.h"
#include "screens/MenuPanel.h"
#include "screens/tasks/AchievementCtrl.h"
#include "screens/tasks/TaskPanel.h"
#include "shell/ConstantData.h"
#include "shell/MGame.h"

namespace ember {
namespace {

// needValue is left out and stays 0, so a login row shows no progress. With 3 login days, the rows
// for days 1 to 3 have canGet set, whether or not they were claimed.
TaskItemsListData LoginRows(const GameUser& user) {
    TaskItemsListData rows;
    for (const ConstLoginBounsData& bonus : ConstantData::instance().loginBouns) {
        rows.itemDatas.push_back({.id = bonus.day,
                                  .desc = FormatDynamic(Localization::instance().GetValue("login_day"), bonus.day),
                                  .canGet = user.loginDays() >= bonus.day,
                                  .hasGotReward = std::ranges::count(user.acquiredDailyReward(), bonus.day) > 0,
                                  .rewardType = bonus.rewardType,
                                  .rewardValue = bonus.rewardValue});
    }
    return rows;
}

TaskItemsListData AchievementRows() {
    const AchievementCtrl& achievements = AchievementCtrl::instance();
    TaskItemsListData rows;
    for (const ConstAchievementData& goal : ConstantData::instance().achievementDatas) {
        rows.itemDatas.push_back({.id = goal.type,
                                  .desc = Localization::instance().GetValue(goal.descKey),
                                  .curValue = achievements.GetAchievementValue(goal.type),
                                  .needValue = goal.value,
                                  .canGet = achievements.IsAchievementCanGetReward(goal.type),
                                  .hasGotReward = achievements.HasGotAchievementReward(goal.type),
                                  .rewardType = goal.rewardType,
                                  .rewardValue = goal.rewardValue});
    }
    return rows;
}

// canGet stays true after a claim, so hasGotReward must be tested too.
bool AnyToClaim(const TaskItemsListData& rows) {
    return std::ranges::any_of(rows.itemDatas, [](const TaskItemData& row) { return row.canGet && !row.hasGotReward; });
}

}  // namespace

REGISTER_COMPONENT(TaskViewController);

// Asking has a side effect: a waiting reward sets s_lastEnteredPanel. Login rewards come first
// when both tabs have one, and with nothing to claim the last tab stays as it was.
bool TaskViewController::SomeItemCanGet() {
    const GameUser* user = MGame::MUser();
    if (!user)
        return false;
    if (AnyToClaim(LoginRows(*user)))
        TaskPanel::s_lastEnteredPanel() = TaskPanel::Panel_LoginBouns;
    else if (AnyToClaim(AchievementRows()))
        TaskPanel::s_lastEnteredPanel() = TaskPanel::Panel_Achievement;
    else
        return false;
    return true;
}

TaskPanelData TaskViewController::LoadTaskPanelData() {
    // Call this only while MUser() gives a user.
    const GameUser& user = *MGame::MUser();
    Log::Info(Format("登陆第:{0}天  gotDays:{1}", user.loginDays(), GameDebug::GetListStr(user.acquiredDailyReward())));
    return {LoginRows(user), AchievementRows()};
}

void TaskViewController::WillLoadView() {
    if (!m_Panel && MGame::MUser())
        m_Panel = MenuPanel::Open<TaskPanel>(*this, uiPrefabPath, "taskPanel");
    if (!m_Panel)
        return;
    m_Data = LoadTaskPanelData();
    m_Panel->Init(m_Data);
}

void TaskViewController::DidLoadView() {
    if (!m_Panel)
        MenuPanel::ReturnHome(*this);
}

void TaskViewController::WillHideView() {
    MenuPanel::FadeOut(m_Panel);
}

void TaskViewController::OnViewDelete() {
    DestroyObject(m_Panel);
}

}  // namespace ember
