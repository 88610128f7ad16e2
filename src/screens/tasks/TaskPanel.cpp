/*
 * Shows the login bonus and the achievements as two lists and hands out their rewards. A press
 * goes from the row to the handler of its list, which first asks the user's record or
 * AchievementCtrl to accept the claim; if it does, GiveReward marks the row and starts the
 * payment. A refused claim leaves the row as it was. The open tab is kept outside the panel, so
 * the next panel opens on it.
 */
#include "screens/tasks/TaskPanel.h"

#include "level/battle/MBattleSceneController.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "screens/MenuPanel.h"
#include "screens/RewardCoins.h"
#include "screens/tasks/AchievementCtrl.h"
#include "screens/tasks/TaskItemsListPanel.h"
#include "shell/MGame.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kPayDelay = 1.5f;
constexpr int kFlyingCoins = 30;
constexpr float kHiddenScale = 0.01f;
constexpr float kScaleTime = 0.2f;

struct TabMemory {
    int tab = TaskPanel::Panel_LoginBouns;
};

}  // namespace

void TaskPanel::Describe(Fields<TaskPanel>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Require("loginBounsTapSelectedObj", &TaskPanel::loginBounsTapSelectedObj);
    fields.Require("achievementTapSelectedObj", &TaskPanel::achievementTapSelectedObj);
    fields.Require("loginBounsPanel", &TaskPanel::loginBounsPanel);
    fields.Require("taskItemsListPanel", &TaskPanel::taskItemsListPanel);
    fields.Require("coinIconPos", &TaskPanel::coinIconPos);
    fields.Require("iconPref", &TaskPanel::iconPref);
    fields.Require("scaleTrans", &TaskPanel::scaleTrans);
    fields.Add("scaleInCurve", &TaskPanel::scaleInCurve);
    fields.Add("scaleOutCurve", &TaskPanel::scaleOutCurve);
    fields.Handler("OnClickLoginBounsTap", &TaskPanel::OnClickLoginBounsTap);
    fields.Handler("OnClickAchievementTap", &TaskPanel::OnClickAchievementTap);
}
REGISTER_COMPONENT(TaskPanel);

int& TaskPanel::s_lastEnteredPanel() {
    return World::Use<TabMemory>().tab;
}

QTransformAnim& TaskPanel::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

void TaskPanel::OnStart() {
    PanelCommon::OnStart();
    SetActive(iconPref, false);
}

void TaskPanel::Init(TaskPanelData data) {
    m_Data = std::move(data);
    // Both lists are filled at once, so changing tabs later just shows and hides them.
    loginBounsPanel->Init(m_Data.loginBounsData, Bind(&TaskPanel::OnClickGetLoginBonus));
    taskItemsListPanel->Init(m_Data.TaskItemsListData, Bind(&TaskPanel::OnClickGetAchievement));
    ShowTab(s_lastEnteredPanel());
}

void TaskPanel::ShowTab(int tab) {
    s_lastEnteredPanel() = tab;
    // Whatever is not the login tab counts as the achievements.
    const bool login = tab == Panel_LoginBouns;
    SetActive(loginBounsPanel, login);
    SetActive(loginBounsTapSelectedObj, login);
    SetActive(taskItemsListPanel, !login);
    SetActive(achievementTapSelectedObj, !login);
}

void TaskPanel::OnClickGetLoginBonus(TaskItem& item) {
    GameDebug::Log(Format("get login bouns:{0}", item.id()));
    if (!MGame::MUser()->AcquiredDailyReward(item.id()))
        return;
    GiveReward(item);
    Analytics::DesignEvent("Get_Login_Reward", {{"Day", std::to_string(item.id())}});
}

void TaskPanel::OnClickGetAchievement(TaskItem& item) {
    GameDebug::Log(Format(" OnClickGetAchievement:{0}", item.id()));
    // The request refuses an unknown or claimed type but does not test the target. The row does
    // that: its press gets here with Status_Get alone.
    if (!AchievementCtrl::instance().RequestGetAchievementReward(item.id()))
        return;
    GiveReward(item);
    Analytics::DesignEvent("Get_Achievement_Reward", {{"AchievementType", std::to_string(item.id())}});
}

void TaskPanel::GiveReward(TaskItem& item) {
    // Marked before paying, so another press on the row is turned away by its status.
    item.UpdateStatus(TaskItem::Status_HasGot);
    if (item.rewardType() == RewardType::RewardType_Coin)
        OnGetRewardCoin(item.rewardValue(), item.transform().position());
}

void TaskPanel::OnGetRewardCoin(int addCoin, const Vec3& pos) {
    // The whole amount is handed over in one call, and the number of icons has no bearing on it:
    // 50 coins and 500 coins both send 30.
    PendingCoins::Pay(addCoin, kPayDelay);
    BurstCoins(GetInParents<MBattleSceneController>()->TransformAnim(), iconPref->object(), kFlyingCoins, transform(),
               pos, coinIconPos);
}

void TaskPanel::PlayShowAnim() {
    PanelCommon::PlayShowAnim();
    // Shrinks the panel first, so that the growth to full size has somewhere to start.
    scaleTrans->setLocalScale(Vec3(kHiddenScale));
    ScaleTo(1, scaleInCurve);
}

void TaskPanel::PlayHideAnim() {
    PanelCommon::PlayHideAnim();
    ScaleTo(kHiddenScale, scaleOutCurve);
}

void TaskPanel::ScaleTo(float scale, const Curve& curve) {
    // Showing and hiding share one tween object, so the curve is set anew before each run.
    TransformAnim().SetCurve(curve);
    TransformAnim().ScaleTo(scaleTrans, Vec3(scale), kScaleTime);
}

void TaskPanel::GoBackToView() {
    MenuPanel::ReturnHome(*m_Controller);
}

}  // namespace ember
