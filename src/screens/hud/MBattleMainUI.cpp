/*
 * Connects the level's controller, the joystick and the buttons of the battle panel. Init fills in
 * the timer and the level strip, and OnStart binds the joystick, whose moves, stays and stops go
 * on to m_MainUIListener. The first move also starts the level. Events from the controller come
 * back the other way: they swap the joystick for the attack button, report the start and the
 * result to analytics, and change the joystick's behaviour once the player has arrived. A missing
 * listener is allowed, and input is then dropped.
 */
#include "screens/hud/MBattleMainUI.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/services/Analytics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "screens/MenuPanel.h"
#include "screens/home/LevelStep.h"
#include "screens/hud/BattleAttackBtn.h"
#include "screens/hud/BattleUIWidgetInfoController.h"
#include "screens/hud/LevelProgress.h"
#include "screens/hud/NumShowToast.h"
#include "screens/shop/SkinsListViewController.h"
#include "screens/tasks/TaskViewController.h"
#include "shell/Game.h"
#include "shell/scenes/LoadingSceneController.h"
#include "ui/controls/JoyPad.h"
#include "ui/labels/SpriteNum.h"
#include "ui/navigation/ViewControllerNav.h"

namespace ember {
namespace {

constexpr int kLevelsInStrip = 5;
constexpr int kTimerRefreshFrames = 30;
/// Real seconds for which the finger that steered the run cannot walk the player off.
constexpr float kArrivalBlockTime = 1.5f;

}  // namespace

void MBattleMainUI::Describe(Fields<MBattleMainUI>& fields) {
    fields.Inherit<BattleMainUI>();
    fields.Add("gameTimeText", &MBattleMainUI::gameTimeText);
    fields.Require("joyPad", &MBattleMainUI::joyPad);
    fields.Add("battleAttackBtn", &MBattleMainUI::battleAttackBtn);
    fields.Add("uiText", &MBattleMainUI::uiText);
    fields.Add("addNumToast", &MBattleMainUI::addNumToast);
    fields.Add("minusNumToast", &MBattleMainUI::minusNumToast);
    fields.Add("levelListObj", &MBattleMainUI::levelListObj);
    fields.Add("startRvObj", &MBattleMainUI::startRvObj);
    fields.Require("coinIconPos", &MBattleMainUI::coinIconPos);
    fields.Add("taskRedPoint", &MBattleMainUI::taskRedPoint);
    fields.Require("levelStep", &MBattleMainUI::levelStep);
    fields.Add("joystickTipsUI", &MBattleMainUI::joystickTipsUI);
    fields.Add("finger", &MBattleMainUI::finger);
    fields.Handler("OnClickShop", &MBattleMainUI::OnClickShop);
    fields.Handler("OnClickTask", &MBattleMainUI::OnClickTask);
    fields.Handler("OnClickBattle", &MBattleMainUI::OnClickBattle);
    fields.Handler("OnClickSkill", &MBattleMainUI::OnClickSkill);
    fields.Handler("OnClickAttack", &MBattleMainUI::OnClickAttack);
}
REGISTER_COMPONENT(MBattleMainUI);

Ref<MBattleSceneController> MBattleMainUI::battleSceneController() const {
    return GetInParents<MBattleSceneController>();
}

// The result is empty when the level's controller is of another kind, so OnFrame checks it before
// reading the time.
Ref<MBattleController> MBattleMainUI::MBattleController() const {
    return battleController().As<ember::MBattleController>();
}

Ref<MBattleUIWidgetInfoCtrl> MBattleMainUI::mBattleUiWidgetInfoCtrl() const {
    return m_BattleWidgetInfoController.As<MBattleUIWidgetInfoCtrl>();
}

void MBattleMainUI::OnCreate() {
    BattleMainUI::OnCreate();
    if (battleAttackBtn)
        battleAttackBtn->onClick = Bind(&MBattleMainUI::OnClickAttack);
    // The button stays hidden until OnTriggerBoss shows it.
    SetActive(battleAttackBtn, false);
    SetActive(finger, false);
    if (uiText) {
        SetActive(uiText, false);
        SetActive(levelListObj, false);
    }
}

void MBattleMainUI::Init(Ref<BattleController> battleController) {
    BattleMainUI::Init(battleController);
    // A limit of zero or less means no time limit. The hidden text then also keeps OnFrame from
    // updating it.
    if (battleController->limitTime <= 0)
        SetActive(gameTimeText, false);
    else if (gameTimeText)
        gameTimeText->setNum(battleController->limitTime);
    SetActive(addNumToast, false);
    SetActive(minusNumToast, false);

    // Levels are shown in groups of five, and this finds the first of the current group. Level 7
    // gives 7 - 6 % 5 = 6, so the strip runs from 6 to 10. Level 5 gives 5 - 4 % 5 = 1, so the
    // last level of a group stays in it.
    const int first = level() - (level() - 1) % kLevelsInStrip;
    levelStep->Init(first, first + kLevelsInStrip - 1, level());
}

void MBattleMainUI::OnStart() {
    BattleMainUI::OnStart();
    joyPad->onMove = Bind(&MBattleMainUI::OnMove);
    joyPad->onStop = Bind(&MBattleMainUI::OnStop);
    joyPad->onStay = Bind(&MBattleMainUI::OnStay);
    SetActive(joystickTipsUI, false);
}

void MBattleMainUI::OnFrame() {
    BattleMainUI::OnFrame();
    // The timer is refreshed on every thirtieth frame, which is about twice a second at 60 frames
    // per second. A missing or hidden text ends the work here, before the controller is looked up.
    if (Time::frameCount() % kTimerRefreshFrames != 0 || !gameTimeText || !gameTimeText->object().activeInHierarchy())
        return;
    if (const auto controller = MBattleController())
        gameTimeText->setNum(controller->timeLeft());
}

void MBattleMainUI::OnBattleStart() {
    ShowBattle();
    // Brings the joystick back in case the attack button was showing.
    ShowAttackButton(false);
    Analytics::ProgressionEvent(Analytics::Progress::Start, std::to_string(battleController()->level()));
    Log::Info(Format("game start level：{0}  ", Game::s_CurLevel()));
}

void MBattleMainUI::OnBattleEnd(const BattleResult& result) {
    Analytics::ProgressionEvent(result.win ? Analytics::Progress::Complete : Analytics::Progress::Fail,
                                std::to_string(result.level));
}

void MBattleMainUI::OnPlayerAchieved() {
    // OnMove drops its input while this is set. Stays and stops still pass, so letting go of the
    // joystick during the block reaches the listener.
    blockInteract = true;
    DoActionDelay::DelayAction(kArrivalBlockTime, Bind([this] { blockInteract = false; }));
    SetActive(joystickTipsUI, true);
    SetActive(GetInChildren<LevelProgress>(), false);  // The yard's counters need the room.
    joyPad->relativeMode = false;
    joyPad->stayStopMode = false;
}

void MBattleMainUI::HidePlayerInfo(RoleEntity& role) {
    // The widget controller must be an MBattleUIWidgetInfoCtrl here, because the result of the
    // cast is used without a check.
    mBattleUiWidgetInfoCtrl()->HidePlayerInfo(role);
}

void MBattleMainUI::ShowAttackButton(bool show) {
    // The two calls take opposite values, so the joystick and the attack button are not switched
    // on together.
    SetActive(battleAttackBtn, show);
    SetActive(joyPad, !show);
}

void MBattleMainUI::OnMove(Vec2 vec) {
    if (blockInteract)
        return;
    // The drag that starts the level is also passed on below, so the player need not lift the
    // finger and drag again.
    if (!battleController()->GameStarted())
        OnClickStart();
    // The tips go away only once the player's joystick flag is set, so a move before that leaves
    // them showing.
    if (MBattleController()->me()->joystick)
        SetActive(joystickTipsUI, false);
    if (m_MainUIListener)
        m_MainUIListener->OnOptMove(vec);
}

void MBattleMainUI::OnStay(Vec2 pos) {
    if (m_MainUIListener)
        m_MainUIListener->OnOptStay(pos);
}

void MBattleMainUI::OnStop(Vec2 /*vec*/) {
    if (m_MainUIListener)
        m_MainUIListener->OnOptStop();
}

void MBattleMainUI::OnClickShop() {
    // Nothing opens while a menu covers this screen, so a second tap cannot stack another display
    // on top. OnClickTask follows the same rule.
    if (MenuPanel::Covers(m_Controller))
        return;
    GameDebug::LogError("show shop");
    m_Controller->parentNav()->LoadDisplay<SkinsListViewController>()->Init(
        SkinsListViewController::GetSkinsListVCData(battleSceneController()->gameUser()));
}

void MBattleMainUI::OnClickTask() {
    if (!MenuPanel::Covers(m_Controller))
        m_Controller->parentNav()->LoadDisplay<TaskViewController>({}, false);
}

void MBattleMainUI::OnClickBattle() {
    LoadingSceneController::LoadScene("Battle");
}

void MBattleMainUI::OnClickSkill() {
    if (m_MainUIListener)
        m_MainUIListener->OnOptSkill();
}

void MBattleMainUI::OnClickAttack() {
    if (m_MainUIListener)
        m_MainUIListener->OnOptAttack();
}

}  // namespace ember
