/*
 * Prepares a battle scene in two steps. OnCreate finds the battle controller among the children,
 * settles which profile, level and map apply, and passes them on as battle data. OnStart then
 * opens the battle panel for a runner scene and sets the fog. The panel is wired to the controller
 * that OnCreate stored, so that step has to come first.
 */
#include "level/battle/MBattleSceneController.h"

#include "core/ResourceManager.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleDataConfig.h"
#include "platform/render/Environment.h"
#include "platform/services/Random.h"
#include "screens/hud/MBattleMainUI.h"
#include "screens/hud/MBattleUIViewController.h"
#include "shell/MGame.h"
#include "shell/profile/MGameUser.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kFogStart = 20;
constexpr float kFogEnd = 80;

}  // namespace

void MBattleSceneController::Describe(Fields<MBattleSceneController>& fields) {
    fields.Add("delayShowResultTime", &MBattleSceneController::delayShowResultTime);
    fields.Add("runnerScene", &MBattleSceneController::runnerScene);
}
REGISTER_COMPONENT(MBattleSceneController);

void MBattleSceneController::OnCreate() {
    const Ref<MBattleController> controller = GetInChildren<MBattleController>();
    m_BattleController = controller;
    const Ref<MBattleDataConfig> config = Resources::Require<MBattleDataConfig>(MBattleDataConfig::kPath);

    const Ref<Game> game = Game::Instance();
    // This has to run before gameUser() is called below, which falls back to the game's profile
    // while m_OwnUser is empty.
    if (!game) {
        m_OwnUser = std::make_shared<MGameUser>();
        m_OwnUser->Init(MGame::LoadLocalUserData());
    }
    // With no game, the level comes from the controller, and a map id of 0 makes GetBattleData
    // choose the map.
    const int level = game ? game->curLoadLevel() : controller->level();
    const int mapId = game ? game->curMapId() : 0;
    controller->InitBattle(GetBattleData(gameUser(), level, mapId, *config), controller->myPlayerId(), config);
}

void MBattleSceneController::OnStart() {
    if (runnerScene)
        ShowBattleUI();
    Environment::current().fogStart = kFogStart;
    Environment::current().fogEnd = kFogEnd;
}

GameBattleData MBattleSceneController::GetBattleData(const MGameUser& user, int level, int mapId,
                                                     const MBattleDataConfig& config) {
    GameBattleData data;
    data.level = level;
    data.mapId = mapId;
    // With a loopMaxLevel of 4, level 3 plays map 3, while level 9 draws its map with Range(1, 5).
    if (mapId <= 0)
        data.mapId = level <= config.loopMaxLevel ? level : Random::Range(1, config.loopMaxLevel + 1);
    // The comparison comes before the store, since afterwards the level would no longer count as
    // new. If 6 is stored, level 5 gives false and the 6 stays.
    data.firstTimeLevelGame = MGame::HasPlayedLevel() < level;
    if (data.firstTimeLevelGame)
        MGame::setHasPlayedLevel(level);
    // The first player carries the profile's choices and upgrades. The second sets only its id and
    // keeps the defaults for the rest.
    data.players = {{.playerId = 1,
                     .roleId = user.curRoleId(),
                     .boltId = user.curBoltId(),
                     .speedLevel = user.speedLevel(),
                     .boltRadiusLevel = user.boltRadiusLevel(),
                     .boltLengthLevel = user.boltLengthLevel()},
                    {.playerId = 2}};
    return data;
}

void MBattleSceneController::ShowBattleUI() {
    // Events pass along a chain: the battle reports to the panel, and the panel to the screen. The
    // panel gets its listener first, so that it has one by the time the battle can call it.
    const Ref<MBattleUIViewController> screen = battleSceneNav().LoadDisplay<MBattleUIViewController>();
    const Ref<MBattleMainUI> panel = screen->Init(m_BattleController).As<MBattleMainUI>();
    panel->setUiListener(screen);
    m_BattleController->setBattleListener(panel);
}

MGameUser& MBattleSceneController::gameUser() const {
    return m_OwnUser ? *m_OwnUser : *MGame::MUser();
}

Ref<MBattleController> MBattleSceneController::mBattleController() const {
    return m_BattleController.As<MBattleController>();
}

QTransformAnim& MBattleSceneController::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

}  // namespace ember
