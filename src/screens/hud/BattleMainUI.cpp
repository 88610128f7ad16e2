/*
 * Switches a level's panel between its home objects and its battle objects, passes the other
 * button clicks on to a listener, and converts level positions for number popups. Creation shows
 * the home group. Init has to supply the battle controller before a start click or a conversion,
 * since both go straight to it.
 */
#include "screens/hud/BattleMainUI.h"

#include "level/battle/BattleController.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"
#include "screens/MenuPanel.h"
#include "screens/hud/BattleUIWidgetInfoController.h"

namespace ember {
namespace {

constexpr float kTickInterval = 0.5f;

}  // namespace

void BattleMainUI::Describe(Fields<BattleMainUI>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Add("widgetInfoController", &BattleMainUI::m_BattleWidgetInfoController);
    fields.Add("userName", &BattleMainUI::userName);
    fields.Add("levelText", &BattleMainUI::levelText);
    fields.Add("battleObjs", &BattleMainUI::battleObjs);
    fields.Add("homeObjs", &BattleMainUI::homeObjs);
    fields.Handler("OnClickStart", &BattleMainUI::OnClickStart);
    fields.Handler("OnClickGoBack", &BattleMainUI::OnClickGoBack);
    fields.Handler("OnClickRestart", &BattleMainUI::OnClickRestart);
    fields.Handler("OnClickLevelList", &BattleMainUI::OnClickLevelList);
    fields.Handler("OnClickAdSkipLevel", &BattleMainUI::OnClickAdSkipLevel);
    fields.Handler("OnClickSetting", &BattleMainUI::OnClickSetting);
}
REGISTER_COMPONENT(BattleMainUI);

void BattleMainUI::OnCreate() {
    PanelCommon::OnCreate();
    CachedInChildren(m_BattleWidgetInfoController);
    ShowHome();
    // Blank until setLevel supplies a number.
    if (levelText)
        levelText->setText("");
}

void BattleMainUI::OnFrame() {
    if (Time::realTime() - m_LastUpdateTime >= kTickInterval)
        m_LastUpdateTime = Time::realTime();
}

void BattleMainUI::Init(Ref<BattleController> battleController) {
    m_BattleController = battleController;
    setLevel(battleController->level());
}

void BattleMainUI::setLevel(int level) {
    m_Level = level;
    if (levelText)
        levelText->setText(Format("Level {0}", level));
}

Ref<NumInfoUi> BattleMainUI::AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset, bool moveUp,
                                        const Vec3& targetUVPos, bool follow) {
    if (!m_BattleWidgetInfoController)
        return {};
    // The popup keeps this function and calls it on later frames, when the panel may be gone, so
    // it holds a Ref and tests it; without the panel the answer is the origin.
    const auto toUI = [panel = Ref(this)](const Vec3& worldPos, const Vec3& uiOffset) {
        return panel ? panel->WorldPosToUICameraPos(worldPos, uiOffset) : Vec3(0);
    };
    return m_BattleWidgetInfoController->AddNumInfo(showNum, refer, offset, moveUp, targetUVPos, follow, toUI);
}

Vec3 BattleMainUI::WorldPosToUICameraPos(const Vec3& worldPos, const Vec3& offset) const {
    const Ref<Camera> camera = m_BattleController->Camera();
    // The viewport is what the two cameras have in common: a point in the middle of the level
    // camera's view becomes (0.5, 0.5), and from there the middle of the UI camera's view. Without
    // a level camera the result is the origin, and the offset is not added.
    return camera ? uiCamera()->ViewportToWorldPoint(camera->WorldToViewportPoint(worldPos)) + offset : Vec3(0);
}

void BattleMainUI::OnClickStart() {
    // Returning here leaves the run unstarted and the home group showing, so the player can start
    // again once the menu is gone.
    if (MenuPanel::Covers(m_Controller))
        return;
    m_BattleController->GameStart();
    ShowBattle();
}

// The battle list is handled last, so an object that is in both lists ends up following the battle
// state.
void BattleMainUI::ShowGroup(bool battle) {
    for (const Ref<SceneObject>& member : homeObjs)
        SetActive(member, !battle);
    for (const Ref<SceneObject>& member : battleObjs)
        SetActive(member, battle);
}

void BattleMainUI::Tell(void (IBattleMainUI::*request)()) const {
    // Asks the virtual getter and not the field, so a subclass that overrides it decides who hears
    // the request. With no listener the click is dropped.
    if (const Ref<IBattleMainUI> listener = uiListener())
        ((*listener).*request)();
}

}  // namespace ember
