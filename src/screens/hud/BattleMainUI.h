#pragma once

#include "screens/hud/IBattleMainUI.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class BattleController;
class BattleUIWidgetInfoController;
class NumInfoUi;

/// A level's panel: the home screen until the run starts, and the run's display from then on.
class BattleMainUI : public PanelCommon {
public:
    Ref<Text> userName;
    Ref<Text> levelText;
    std::vector<Ref<SceneObject>> battleObjs;
    std::vector<Ref<SceneObject>> homeObjs;

    static void Describe(Fields<BattleMainUI>& fields);

    virtual Ref<IBattleMainUI> uiListener() const { return m_UIListener; }
    virtual void setUiListener(Ref<IBattleMainUI> listener) { m_UIListener = listener; }
    Ref<BattleController> battleController() const { return m_BattleController; }
    int level() const { return m_Level; }
    void setLevel(int level);

    virtual void Init(Ref<BattleController> battleController);
    /// Empty when the panel has no widget controller.
    virtual Ref<NumInfoUi> AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset, bool moveUp,
                                      const Vec3& targetUVPos, bool follow);
    /// Where the UI camera shows what the level's camera sees at a position; the offset is added there.
    Vec3 WorldPosToUICameraPos(const Vec3& worldPos, const Vec3& offset) const;
    void ShowHome() { ShowGroup(false); }
    void ShowBattle() { ShowGroup(true); }

    virtual void OnClickStart();
    void OnClickGoBack() { Tell(&IBattleMainUI::OnClickGoBack); }
    void OnClickRestart() { Tell(&IBattleMainUI::OnClickRestart); }
    void OnClickLevelList() { Tell(&IBattleMainUI::OnClickLevelList); }
    void OnClickAdSkipLevel() { Tell(&IBattleMainUI::OnClickAdSkipLevel); }
    void OnClickSetting() { Tell(&IBattleMainUI::OnClickSetting); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    Ref<BattleUIWidgetInfoController> m_BattleWidgetInfoController;

private:
    void ShowGroup(bool battle);
    void Tell(void (IBattleMainUI::*request)()) const;

    Ref<BattleController> m_BattleController;
    Ref<IBattleMainUI> m_UIListener;
    int m_Level = 0;
    float m_LastUpdateTime = 0;
};

}  // namespace ember
