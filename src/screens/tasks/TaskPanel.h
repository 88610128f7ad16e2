#pragma once

#include "screens/tasks/TaskPanelData.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class QTransformAnim;
class TaskItem;
class TaskItemsListPanel;

/// The login bonus and the achievements, a tab each, and the claiming of their rewards.
class TaskPanel : public PanelCommon {
public:
    static constexpr int Panel_LoginBouns = 0;
    static constexpr int Panel_Achievement = 1;

    Ref<SceneObject> loginBounsTapSelectedObj;
    Ref<SceneObject> achievementTapSelectedObj;
    Ref<TaskItemsListPanel> loginBounsPanel;
    Ref<TaskItemsListPanel> taskItemsListPanel;
    Ref<Transform> coinIconPos;  ///< Where coins fly to.
    Ref<Transform> iconPref;     ///< A flying coin.
    Ref<Transform> scaleTrans;   ///< Pops in and out with the fade.
    Curve scaleInCurve = Curve::EaseInOut();
    Curve scaleOutCurve = Curve::EaseInOut();

    static void Describe(Fields<TaskPanel>& fields);

    /// The tab that the panel opens on. It lasts for the app's run.
    static int& s_lastEnteredPanel();
    QTransformAnim& TransformAnim();

    void Init(TaskPanelData data);
    void OnClickLoginBounsTap() { ShowTab(Panel_LoginBouns); }
    void OnClickAchievementTap() { ShowTab(Panel_Achievement); }
    void OnClickGetLoginBonus(TaskItem& item);
    void OnClickGetAchievement(TaskItem& item);
    /// Coins burst from a world position, and are paid when they arrive, whatever becomes of the panel.
    void OnGetRewardCoin(int addCoin, const Vec3& pos);

    void PlayShowAnim() override;
    void PlayHideAnim() override;

private:
    void OnStart() override;
    void GoBackToView() override;

    void ShowTab(int tab);
    void GiveReward(TaskItem& item);
    void ScaleTo(float scale, const Curve& curve);

    TaskPanelData m_Data;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
