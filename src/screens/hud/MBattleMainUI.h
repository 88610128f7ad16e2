#pragma once

#include "level/battle/IBattleControllerView.h"
#include "screens/hud/BattleMainUI.h"

namespace ember {

class BattleAttackBtn;
class Button;
class JoyPad;
class LevelStep;
class MBattleController;
class MBattleSceneController;
class MBattleUIWidgetInfoCtrl;
class NumShowToast;
class SpriteNum;

/// This game's battle panel. It hears the level's controller, and hands the joystick on to its screen.
class MBattleMainUI : public BattleMainUI, public IMBattleController {
public:
    Ref<SpriteNum> gameTimeText;  ///< Seconds left, in a level with a time limit.
    Ref<JoyPad> joyPad;
    Ref<BattleAttackBtn> battleAttackBtn;
    Ref<Text> uiText;  ///< A debug text. A panel that has one hides it, and the level list's button with it.
    Ref<NumShowToast> addNumToast;
    Ref<NumShowToast> minusNumToast;
    Ref<SceneObject> levelListObj;
    Ref<Button> startRvObj;
    Ref<Transform> coinIconPos;
    Ref<SceneObject> taskRedPoint;
    Ref<LevelStep> levelStep;
    Ref<SceneObject> joystickTipsUI;
    Ref<SceneObject> finger;
    bool blockInteract = false;  ///< The joystick's moves are dropped.

    static void Describe(Fields<MBattleMainUI>& fields);

    Ref<IBattleMainUI> uiListener() const override { return m_MainUIListener.As<IBattleMainUI>(); }
    /// A listener that is no IMBattleUI is stored as none.
    void setUiListener(Ref<IBattleMainUI> listener) override { m_MainUIListener = listener.As<IMBattleUI>(); }
    Ref<MBattleSceneController> battleSceneController() const;
    Ref<ember::MBattleController> MBattleController() const;
    Ref<MBattleUIWidgetInfoCtrl> mBattleUiWidgetInfoCtrl() const;

    void Init(Ref<BattleController> battleController) override;

    void HidePlayerInfo(RoleEntity& role) override;
    void OnTimeOut() override {}
    void OnTriggerBoss() override { ShowAttackButton(true); }
    void OnPlayerAchieved() override;
    void OnBattleStart() override;
    Ref<NumInfoUi> AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset, bool moveUp,
                              const Vec3& targetUVPos, bool follow) override {
        return BattleMainUI::AddNumInfo(showNum, refer, offset, moveUp, targetUVPos, follow);
    }
    void OnBattleEnd(const BattleResult& result) override;

    void OnClickShop();
    void OnClickTask();
    void OnClickBattle();
    void OnClickSkill();
    void OnClickAttack();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnMove(Vec2 vec);
    void OnStay(Vec2 pos);
    void OnStop(Vec2 vec);
    /// It takes the joystick's place.
    void ShowAttackButton(bool show);

    Ref<IMBattleUI> m_MainUIListener;
};

}  // namespace ember
