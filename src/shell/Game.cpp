/*
 * Brings up the one lasting game root and turns the level to play into a scene change. OnCreate
 * runs the start-up steps in a fixed order, with PreInit, _Awake and GetLocalUserData as points
 * where a subclass joins in. Level changes pass through LoadGame, which asks GetBattleData for the
 * map and hands its scene to LoadingSceneController. The level to play next lives in Prefs, apart
 * from the user's highest level, and SeededCurLevel joins the two. Notices share one panel under
 * the root.
 */
#include "shell/Game.h"

#include "core/AudioController.h"
#include "core/GameDebug.h"
#include "core/Localization.h"
#include "level/battle/BattleData.h"
#include "level/battle/MBattleDataConfig.h"
#include "platform/content/Resources.h"
#include "platform/scene/World.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/EventSystem.h"
#include "shell/profile/GameData.h"
#include "shell/profile/LocalUserData.h"
#include "shell/scenes/LoadingSceneController.h"
#include "ui/panel/NoticePanel.h"
#include "ui/panel/PanelLoading.h"
#include "ui/panel/ViewPath.h"

namespace ember {
namespace {

constexpr char kCurLevelKey[] = "CurLevel";
constexpr char kGuideStepKey[] = "GuideStep";
constexpr int kUnsetLevel = -1;

}  // namespace

REGISTER_COMPONENT(GameLoader);

int Game::s_CurLevel() {
    // A stored level that no play could have reached counts as unset.
    const int level = Prefs::GetInt(kCurLevelKey, kUnsetLevel);
    // 0 passes this test, and LoadGame later raises it to minLevel.
    return level >= 0 && level <= LocalUserData::kLargestCount ? level : kUnsetLevel;
}

void Game::setCurLevel(int level) {
    Prefs::SetInt(kCurLevelKey, level);
}

int Game::curGuideStep() {
    return Prefs::GetInt(kGuideStepKey);
}

void Game::setCurGuideStep(int step) {
    Prefs::SetInt(kGuideStepKey, step);
}

int Game::MapId2LoopMapId(int mapId, int loopMaxLevel) {
    // At least one map, so the remainder below never divides by zero.
    const int maps = std::max(loopMaxLevel, 1);
    // With 5 maps, 5 stays 5, 6 becomes 1 and 10 becomes 5; the first case stops multiples from
    // becoming 0. A mapId of 0 stays 0.
    return mapId > 0 && mapId % maps == 0 ? maps : mapId % maps;
}

GameUser* Game::user() const {
    return data() ? data()->GameUser() : nullptr;
}

int Game::curLevel() const {
    return user()->level();
}

Transform& Game::modelSceneParent() {
    if (!m_ModelSceneParent)
        m_ModelSceneParent = SceneObject::Create("ModelSceneParent");
    return m_ModelSceneParent->transform();
}

void Game::OnCreate() {
    if (s_Instance) {  // The boot scene was loaded again: the first root carries on.
        Destroy(object());
        // The routine runs on the lasting root, since this object is on its way out.
        s_Instance->StartRoutine(s_Instance->EnterCurLevel());
        return;
    }
    s_Instance = this;
    object().KeepAcrossLoads();
    PanelLoading::SetRoot(transform());
    // PreInit must come before GameStart, which may call user()->Init and so needs the data set by
    // then.
    PreInit();
    Device::setScreenMaySleep(false);
    _Awake();
    GameStart();
}

void Game::PreInit() {
    m_GameSetting.Load();
    // Added after Load, as a listener is told the current switches at once.
    m_GameSetting.AddAudioSettingListener(AudioController::instance());
}

std::unique_ptr<LocalUserData> Game::GetLocalUserData() const {
    return nullptr;
}

void Game::GameStart() {
    Device::setTargetFrameRate(Time::kFramesPerSecond);
    if (const std::unique_ptr<LocalUserData> saved = GetLocalUserData())
        user()->Init(*saved);
    if (!World::Find<EventSystem>())
        SceneObject::Create("EventSystem", transform())->Add<EventSystem>();
}

Routine Game::EnterCurLevel() {
    // LoadGame returns without loading while a change is under way, so the wait keeps this request
    // from being lost.
    while (LoadingSceneController::busy())
        co_await NextFrame{};
    LoadCurLevelGame();
}

int Game::SeededCurLevel() const {
    // While no usable level is stored, the player's highest level is copied into Prefs; after that
    // the stored value leads.
    if (s_CurLevel() == kUnsetLevel)
        setCurLevel(curLevel());
    return s_CurLevel();
}

void Game::LoadCurLevelGame() {
    const int level = SeededCurLevel();
    GameDebug::LogError(Format("s_level:{0}", level));
    LoadGame(level, 0);
}

void Game::LoadGame(int level, int mapId) {
    if (LoadingSceneController::busy())
        return;
    m_CurLoadLevel = std::max(level, minLevel);
    GameDebug::Log(Format("mapId:{0}", m_CurLoadLevel));
    // MGame's GetBattleData may draw a random map and can mark the level as played, so the map is
    // kept here rather than asked for again.
    m_CurMapId = GetBattleData(m_CurLoadLevel, mapId)->mapId;
    LoadingSceneController::LoadScene(Format("Level{0}", m_CurMapId));
}

void Game::NextLevel() {
    if (LoadingSceneController::busy())
        return;
    const int level = SeededCurLevel() + 1;
    setCurLevel(level);
    // Replaying does not lower the record: from stored level 3 with a highest of 7, the stored
    // level becomes 4 and the user stays at 7.
    if (curLevel() < level)
        user()->UpdateLevel(level);
}

void Game::LoadNextLevelGame(bool /*unused*/) {
    NextLevel();
    LoadCurLevelGame();
}

std::shared_ptr<BattleData> Game::GetBattleData(int level, int mapId) {
    const int loopMaxLevel = battleDataConfig()->loopMaxLevel;
    auto battle = std::make_shared<BattleData>();
    battle->level = level;
    battle->mapId = mapId > 0 ? mapId : MapId2LoopMapId(level, loopMaxLevel);
    GameDebug::Log(Format("mapId:{0} -> {1}   loopMaxLevel:{2}", mapId, battle->mapId, loopMaxLevel));
    battle->players.push_back({user()->id(), user()->name()});
    return battle;
}

NoticePanel& Game::noticePanel() {
    if (!m_NoticePanel) {
        m_NoticePanel = Instantiate(Resources::Require<NoticePanel>(ViewPath::NoticePanel), transform());
        GameDebug::LogError("New Notice Panel");
    }
    return *m_NoticePanel;
}

NoticePanel& Game::ShowNoticePanel(const std::string& content, Action onConfirm) {
    return ShowNotice(content, "", std::move(onConfirm), {});
}

NoticePanel& Game::ShowNoticePanelWithTwoBtn(const std::string& content, Action onConfirm, Action onCancel) {
    return ShowNotice(content, Localization::instance().GetValue("cancel"), std::move(onConfirm), std::move(onCancel));
}

NoticePanel& Game::ShowNotice(const std::string& content, std::string cancelText, Action onConfirm, Action onCancel) {
    GameDebug::Log(content);
    noticePanel().Init(NoticePanelData(Localization::instance().GetValue("prompt"), content, "OK",
                                       std::move(cancelText), std::move(onConfirm), std::move(onCancel)));
    return noticePanel();
}

void Game::ShowMsg(const std::string& msg) {
    noticePanel().Init(NoticePanelData(msg, true));
}

void Game::HideMsg() {
    // Looks at the member itself, because noticePanel() would create a panel just to hide it.
    if (m_NoticePanel)
        m_NoticePanel->HideMsg();
}

}  // namespace ember
