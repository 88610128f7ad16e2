/*
 * Fills in Game's start-up steps for this game: the profile, ads, the level configuration and the
 * choice of map. PreInit sets up the data, _Awake loads the configuration, GetLocalUserData reads
 * the profile, and OnStart then enters the current level. GetBattleData both describes a battle
 * and records a newly reached level as played, so calling it can change stored state.
 */
#include "shell/MGame.h"

#include "core/MainThreadDispatcher.h"
#include "core/ResourceManager.h"
#include "core/ScreenshotHelper.h"
#include "level/battle/BattleData.h"
#include "level/battle/BattleSceneController.h"
#include "level/battle/MBattleDataConfig.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/services/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/MediationAdController.h"

namespace ember {
namespace {

constexpr char kHasPlayedLevelKey[] = "HasPlayedLevel";
/// Map 1 is the tutorial, and never comes round again.
constexpr int kFirstLoopedMap = 2;

}  // namespace

REGISTER_COMPONENT(MGame);

MGameUser* MGame::MUser() {
    // Null without a root, without a user, or when the user is of another kind.
    return Instance() ? dynamic_cast<MGameUser*>(Instance()->user()) : nullptr;
}

int MGame::HasPlayedLevel() {
    return Prefs::GetInt(kHasPlayedLevelKey);
}

void MGame::setHasPlayedLevel(int level) {
    Prefs::SetInt(kHasPlayedLevelKey, level);
}

MLocalUserData MGame::LoadLocalUserData() {
    const std::filesystem::path file = GameUser::savePath();
    MLocalUserData data;
    // The starting values go in first; they are what gets written when no file exists.
    data.InitTestData();

    Files::RemoveLeftovers(file);
    if (Files::Exists(file)) {
        const std::string text = Files::Read(file).value_or("");
        GameDebug::Log("read local data：" + text);
        const std::optional<Json> json = Json::Parse(text);
        if (json && data.FromJson(*json))
            return data;

        const auto kept = Files::KeepAside(file);
        Log::Warning(Format("The profile could not be read in full, and {}. What it lacks starts afresh.",
                            kept ? "is kept as " + kept->string() : "cannot be moved"));
        // When the old file cannot be moved, returning here keeps the Write below from replacing
        // it.
        if (!kept)
            return data;
    }
    Files::Write(file, data.ToJson().Dump());
    return data;
}

Ref<BattleDataConfig> MGame::battleDataConfig() const {
    return m_DataConfig;
}

std::shared_ptr<BattleData> MGame::GetBattleData(int level, int mapId) {
    const int loopMaxLevel = std::max(m_DataConfig->loopMaxLevel, 1);
    auto battle = std::make_shared<GameBattleData>();
    battle->level = level;
    // With 5 maps, level 3 gets map 3 and level 8 calls Random::Range(2, 6), leaving out map 1.
    // With a single map the lower bound drops to 1.
    if (mapId > 0)
        battle->mapId = mapId;
    else if (level <= loopMaxLevel)
        battle->mapId = level;
    else
        battle->mapId = Random::Range(std::min(kFirstLoopedMap, loopMaxLevel), loopMaxLevel + 1);

    // Test before recording: with 4 stored, level 5 counts as the first time and stores 5, so
    // asking again gives false.
    battle->firstTimeLevelGame = HasPlayedLevel() < level;
    if (battle->firstTimeLevelGame)
        setHasPlayedLevel(level);

    const MGameUser& me = *m_Data->GameUser();
    // The other two players borrow the user's name and role; only the ids differ.
    for (const int playerId : {me.id(), 2, 3})
        battle->players.push_back({playerId, me.name(), me.curRoleId()});
    return battle;
}

void MGame::PreInit() {
    Game::PreInit();
    setData(std::make_shared<MGameData>());
    MainThreadDispatcher::Init();
    InitAd();
}

void MGame::InitAd() {
    m_AdManager = std::make_shared<AdManager>();
    m_AdManager->Init({SceneObject::Create("Ads")->Add<MediationAdController>()});
}

std::unique_ptr<LocalUserData> MGame::GetLocalUserData() const {
    return std::make_unique<MLocalUserData>(LoadLocalUserData());
}

void MGame::_Awake() {
    try {
        m_DataConfig = Resources::Require<ember::MBattleDataConfig>(MBattleDataConfig::kPath);
    } catch (const ContentError& error) {
        World::Quit(Format("The game cannot start: {}.", error.what()));
    }
}

void MGame::OnStart() {
    // _Awake leaves this empty when the configuration fails to load, and entering a level needs
    // it.
    if (!m_DataConfig)
        return;
    StartRoutine(EnterCurLevel());
    BattleSceneController::PlayMusic(ResourceManager::homeSceneMusic);
}

void MGame::OnFrame() {
    if (Input::KeyHeld(Key::S))
        ScreenshotHelper::Capture();
}

}  // namespace ember
