/*
 * Checks the root object from startup through level changes, along with the switches, the splash
 * and the network message around it. The constructor only writes the configuration and four empty
 * levels. Boot loads the root and waits for its transition, so a test can change assets or
 * preferences beforehand. After asking for another scene, tests let it settle before they read the
 * active one. Relaunch between two boots shows what outlasts a run.
 */
#include "core/AudioController.h"
#include "level/battle/BattleData.h"
#include "platform/content/Settings.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Image.h"
#include "shell/MGame.h"
#include "shell/NoNetCheck.h"
#include "shell/ads/MediationAdController.h"
#include "shell/scenes/LoadingSceneController.h"
#include "shell/scenes/SplashPanel.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <atomic>
#include <set>

namespace ember {
namespace {

/// The real root and transition, over four empty maps.
class Root : public WorldTest {
protected:
    Root() {
        WriteAsset("Data/DataConfig.yaml", "MBattleDataConfig: {loopMaxLevel: 4}");
        for (int map = 1; map <= 4; ++map)
            WriteAsset(Format("Scenes/Level{}.yaml", map), "objects:");
    }

    Game& Boot() {
        Scenes::LoadNow("Game");
        Settle();
        return *Game::Instance();
    }
    // Frames run first so that a request just made is under way before the wait looks for its end.
    void Settle() {
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return !LoadingSceneController::busy(); }));
    }
};

TEST_F(Root, ADoubleRequestToLeaveAdvancesOneLevelAndARelaunchGoesOnThere) {
    Game& game = Boot();
    EXPECT_EQ(Scenes::active(), "Level1");
    game.LoadNextLevelGame();
    // Both this repeat and the LoadGame three frames later arrive during the transition and must
    // be dropped. Otherwise the run would end on level 3 or 4.
    game.LoadNextLevelGame();
    RunFrames(3);
    game.LoadGame(4, 0);
    Settle();
    EXPECT_EQ(Scenes::active(), "Level2");
    EXPECT_TRUE(Game::s_CurLevel() == 2 && game.curLevel() == 2 && game.curLoadLevel() == 2 && game.curMapId() == 2);
    EXPECT_EQ(MGame::HasPlayedLevel(), 2);
    EXPECT_FALSE(Scenes::IsLoaded("LoadingScene"));

    Relaunch();
    Boot();
    EXPECT_EQ(Scenes::active(), "Level2");
}

TEST_F(Root, LateLevelsReplayEveryMapButTheFirst) {
    Game& game = Boot();
    std::set<int> maps;
    // Fifty-five levels are drawn into a set, which absorbs the repeats and leaves just the maps
    // in use.
    for (int level = 5; level < 60; ++level)
        maps.insert(game.GetBattleData(level, 0)->mapId);
    EXPECT_EQ(maps, (std::set{2, 3, 4}));
    // Plain wrapping over four maps: (5 - 1) % 4 + 1 = 1 and (8 - 1) % 4 + 1 = 4. It can return
    // map 1, so leaving out the first map is up to GetBattleData. With zero maps the answer is 1.
    EXPECT_EQ(Game::MapId2LoopMapId(5, 4), 1);
    EXPECT_EQ(Game::MapId2LoopMapId(8, 4), 4);
    EXPECT_EQ(Game::MapId2LoopMapId(8, 0), 1);
}

TEST_F(Root, AMissingSceneLiftsTheCoverAndASecondBootLeavesOneRoot) {
    const Ref<Game> game = Boot();
    LoadingSceneController::LoadScene("Battle");
    // Returns only if the transition ends although its scene does not exist. The level from before
    // stays active.
    Settle();
    EXPECT_EQ(Logged("There is no scene 'Battle'"), 1);
    EXPECT_EQ(Scenes::active(), "Level1");

    LoadingSceneController::LoadScene("Game");
    RunSeconds(3);
    EXPECT_EQ(Scenes::active(), "Level1");
    EXPECT_EQ(Game::Instance(), game);
    // Counts two kinds of object together: one Game and one ad controller make 2. A duplicate of
    // either from the second boot would raise the sum.
    std::size_t found = 0;
    for (const Ref<SceneObject>& root : World::roots())
        found += root->GetAllInChildren<Game>().size() + root->GetAllInChildren<MediationAdController>().size();
    EXPECT_EQ(found, 2u);
}

TEST_F(Root, WithoutItsConfigurationTheLaunchEndsWithAnError) {
    // Replaces the constructor's file with one that lacks the expected section, and must therefore
    // come before Boot.
    WriteAsset("Data/DataConfig.yaml", "name: Nothing");
    Boot();
    EXPECT_TRUE(world().quitting());
    EXPECT_NE(world().quitError().find("Data/DataConfig"), std::string::npos);
}

TEST_F(Root, TheSwitchesReachTheAudioAndOutlastTheRun) {
    // A stored 2 is not taken as on: the music stays off and the preference is rewritten as 0. The
    // default of -1 below tells a stored 0 from a missing key.
    Prefs::SetInt("_GameSetting_BGM_", 2);
    Boot().gameSetting().setSoundEffect(false);
    EXPECT_FALSE(AudioController::instance().MusicOn || AudioController::instance().SoundOn);
    EXPECT_EQ(Prefs::GetInt("_GameSetting_BGM_", -1), 0);
    Relaunch();
    const GameSetting& setting = Boot().gameSetting();
    // The relaunch starts from the preferences alone. Vibration was never touched and keeps its
    // default, on.
    EXPECT_TRUE(!setting.soundEffect() && !setting.bgMusic() && setting.vibration());
}

TEST_F(Root, TheSplashShowsEachImageInTurnThenEnds) {
    const Ref<SplashPanel> splash = Spawn(R"(
SplashPanel:
  splashImg: .
  launchImages: [{sprite: Sprites/AppIcon, showTime: 1}, {sprite: Sprites/Art/Coin, showTime: 1}]
Image:)")
                                        ->Get<SplashPanel>();
    int ends = 0;
    splash->Init([&] { ++ends; });
    // The first image is still up after 1 second, the second is fully opaque after 2, and by 4 it
    // has faded out and the callback has come exactly once.
    RunSeconds(1);
    EXPECT_EQ(splash->splashImg->sprite(), splash->launchImages[0].sprite);
    RunSeconds(1);
    EXPECT_EQ(splash->splashImg->sprite(), splash->launchImages[1].sprite);
    EXPECT_EQ(splash->splashImg->alpha(), 1);
    EXPECT_EQ(ends, 0);
    RunSeconds(2);
    EXPECT_EQ(splash->splashImg->alpha(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Root, TheNoNetworkMessageShowsWhileBothSitesFail) {
    // Atomic, so the test can change the reply while the server is running, even if the handler
    // runs on another thread.
    std::atomic<int> status = 500;
    const LoopbackServer second([&](const std::string&) { return LoopbackServer::Reply(status, ""); });
    const auto start = [&] {
        return Spawn("{NoNetCheck: {noNetMsg: Message}, children: [{name: Message}]}")->Get<NoNetCheck>()->noNetMsg;
    };
    // The replies take real time, so this keeps running frames until the message reaches the
    // wanted state.
    const auto comes = [&](Ref<SceneObject> message, bool shown) {
        return Eventually([&] {
            RunFrames(10);
            return message->activeSelf() == shown;
        });
    };

    Settings::Set("probes.second", second.url());
    // Only the second site is set. With the first one missing, no request goes out and the message
    // stays hidden.
    const Ref<SceneObject> unset = start();
    RunSeconds(5);
    EXPECT_TRUE(second.requests().empty() && !unset->activeSelf());
    // The message is a child of the checking object, so its parent is destroyed to end this first
    // check before another starts.
    Destroy(unset->transform().parent());

    Settings::Set("probes.first", LoopbackServer::DeadUrl());
    const Ref<SceneObject> message = start();
    EXPECT_TRUE(comes(message, true));
    // The first site stays dead. One good answer from the second is enough to hide the message.
    status = 200;
    EXPECT_TRUE(comes(message, false));
    const std::size_t asked = second.requests().size();
    RunSeconds(10);
    // After a success the checking stops, so ten more seconds bring no further request.
    EXPECT_EQ(second.requests().size(), asked);
}

}  // namespace
}  // namespace ember
