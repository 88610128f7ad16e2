/*
 * Plays short levels and checks how they end, which map and record they use and what the camera
 * shows. Open builds a level and Start also sets it going; tests then run until the level reports
 * its end and look at the player, the log or a listener. A recording listener stands in for the
 * battle screen, so that the number and content of its calls can be checked. The result follows
 * the end of the game after a delay, and several tests look on both sides of that gap.
 */
#include "LevelTest.h"
#include "level/battle/MBattleDataConfig.h"
#include "level/battle/MBattleSceneController.h"
#include "level/battle/SwordsmanCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "shell/profile/MGameUser.h"

#include <set>

namespace ember {
namespace {

// Fills in the whole listener interface but keeps only starts and results; the other calls do
// nothing.
class RecordingPanel : public Component, public IMBattleController {
public:
    int starts = 0;
    std::vector<BattleResult> results;

    void OnBattleStart() override { ++starts; }
    void OnBattleEnd(const BattleResult& result) override { results.push_back(result); }
    Ref<NumInfoUi> AddNumInfo(int, Ref<Transform>, const Vec3&, bool, const Vec3&, bool) override { return {}; }
    void HidePlayerInfo(RoleEntity&) override {}
    void OnTimeOut() override {}
    void OnTriggerBoss() override {}
    void OnPlayerAchieved() override {}
};

class BattleTest : public LevelTest {
protected:
    Ref<RecordingPanel> Listen() {
        const Ref<RecordingPanel> panel = Make<RecordingPanel>();
        level->setBattleListener(panel);
        return panel;
    }
};

TEST_F(BattleTest, AWinEndsTheLevelOnceAndForGood) {
    Open("{use: Track/Food, at: [0, 0, 3]}, {use: Track/Finish, at: [0, 0, 6]}");
    const Ref<RecordingPanel> panel = Listen();
    EXPECT_EQ(level->time(), 0);
    level->GameStart();
    ASSERT_TRUE(RunUntil([&] { return level->gameEnd(); }));
    // The end is looked for on every tenth frame only, so the game cannot end on a frame in
    // between.
    EXPECT_EQ(Time::frameCount() % 10, 0);

    // A second start must neither reopen the finished level nor reach the listener, whose count
    // stays at 1.
    level->GameStart();
    RunSeconds(4);
    EXPECT_TRUE(level->gameEnd());
    EXPECT_EQ(panel->starts, 1);
    ASSERT_EQ(panel->results.size(), 1u);
    EXPECT_TRUE(panel->results[0].win);
    EXPECT_EQ(panel->results[0].score, 12);
    EXPECT_EQ(panel->results[0].star, 3);
    EXPECT_EQ(Logged("Game end level"), 1);
}

TEST_F(BattleTest, AFingerThatStaysDownDoesNotMoveTheWinnerOn) {
    Start("{use: Track/Finish, at: [0, 0, 3]}");
    RunUntil([&] {
        // The condition runs on each frame, so it also serves to keep the finger down until the
        // very end.
        level->OptPlayerMove({1, 0});
        return level->gameEnd();
    });
    // The winner may still move for a while after the end; only then is the resting place noted.
    RunSeconds(2.5f);
    const Vec3 rest = position();
    RunSeconds(1);
    EXPECT_TRUE(Near(position(), rest, 0.01f));
}

TEST_F(BattleTest, FallingOffLosesAndTheResultComesInRealTime) {
    Start();
    const Ref<RecordingPanel> panel = Listen();
    // Halves game time before the fall. The end of the game must set it back to 1, as checked
    // below.
    Time::setTimeScale(0.5f);
    Destroy(level->logicItemsParent->Find("Floor")->object());
    ASSERT_TRUE(RunUntil([&] { return level->gameEnd(); }));
    ASSERT_EQ(panel->results.size(), 1u);
    EXPECT_FALSE(panel->results[0].win);
    EXPECT_EQ(panel->results[0].score, 10);
    EXPECT_EQ(Analytics::Count("Fail_FailChecker_Map1"), 1);
    EXPECT_EQ(Time::timeScale(), 1);

    // At 1.4 seconds the listener is still set and at 1.6 it is gone, so the delay lies in
    // between.
    RunSeconds(1.4f);
    EXPECT_TRUE(level->battleListener());
    RunSeconds(0.2f);
    EXPECT_FALSE(level->battleListener());
}

TEST_F(BattleTest, ALevelThatIsLeftBeforeItsResultShowsNone) {
    Start();
    level->Win();
    ASSERT_TRUE(RunUntil([&] { return level->gameEnd(); }));
    // Closes the level during the delay, so the pending result must be dropped without a log line.
    Close();
    RunSeconds(2);
    EXPECT_EQ(Logged("Game end level"), 0);
}

TEST_F(BattleTest, AMissingPlayerRecordIsReportedAndTheSceneGoesOn) {
    Spawn("{use: Level/Base, set: {Battle/MBattleController.myPlayerId: 7}}");
    // One fault is expected for the unknown player id, and the scene must then run on for a
    // second.
    EXPECT_EQ(TakeFaults().size(), 1u);
    RunSeconds(1);
}

TEST_F(BattleTest, MapsRepeatBeyondTheLastOne) {
    const Ref<MBattleDataConfig> config = Make<MBattleDataConfig>();
    const MGameUser user;
    const auto data = [&](int number, int map) {
        return MBattleSceneController::GetBattleData(user, number, map, *config);
    };
    // The same call gives true once and false afterwards, so asking for the data also marks the
    // level as played.
    EXPECT_TRUE(data(6, 3).firstTimeLevelGame);
    EXPECT_FALSE(data(6, 3).firstTimeLevelGame);
    EXPECT_EQ(data(6, 3).ToString(), "level:6  mapId:3  players:[Id:1  roleId:0, Id:2  roleId:0, ]");
    // Map 0 leaves the choice to the level number: level 4 gets map 4, while level 5 is past the
    // last map and draws one of the four. The 200 draws make it practically certain that each
    // turns up.
    EXPECT_EQ(data(4, 0).mapId, 4);
    std::set<int> maps;
    for (int i = 0; i < 200; ++i)
        maps.insert(data(5, 0).mapId);
    EXPECT_EQ(maps, (std::set{1, 2, 3, 4}));
}

TEST_F(BattleTest, LevelRecordsCountFromOne) {
    const auto config =
        Spawn("MBattleDataConfig: {levels: [{limitTime: 30}, {limitTime: 40}]}")->Get<MBattleDataConfig>();
    EXPECT_EQ(config->GetLevel(1)->limitTime, 30);
    EXPECT_EQ(config->GetLevel(2)->limitTime, 40);
    // Ids count from 1, so 0 and 3 both lie outside the two records and give nothing.
    EXPECT_FALSE(config->GetLevel(0));
    EXPECT_FALSE(config->GetLevel(3));
    EXPECT_EQ(Logged("id:3   arr length:2"), 1);
}

TEST_F(BattleTest, HapticPulsesKeepTheirDistance) {
    RunSeconds(1);
    for (int i = 0; i < 3; ++i) {
        MBattleController::Haptic();
        // The pulses come at frames 0, 4 and 8 and only two get through: 4 frames are too close, 8
        // are enough.
        RunFrames(4);
    }
    EXPECT_EQ(Haptics::count(Haptics::Pulse::Heavy), 2);
}

TEST_F(BattleTest, TheCameraKeepsASteadyDistanceAndStaysAboveAFall) {
    Start();
    const Transform& rig = level->battleCam()->transform();
    RunSeconds(1);
    // Measured once the camera has caught up; over the next 600 frames the distance may vary by a
    // thousandth only.
    const float lag = position().z - rig.position().z;
    EXPECT_LT(lag, 0.1f);
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        ASSERT_NEAR(position().z - rig.position().z, lag, 1e-3f) << frame;
    }
    Destroy(level->logicItemsParent->Find("Floor")->object());
    ASSERT_TRUE(RunUntil([&] { return level->gameEnd(); }));
    // The player falls, but the rig stays at ground height.
    EXPECT_NEAR(rig.position().y, 0, 0.01f);
}

TEST_F(BattleTest, TheCameraShowsTheBiggestNailAndTheShopsRunner) {
    Open();
    const auto onScreen = [&](const Vec3& point) { return level->Camera()->WorldToViewportPoint(point); };
    level->ShowSkinCam();
    RunSeconds(1);
    // Viewport coordinates run from 0 to 1, so the runner stands in the upper half of the picture.
    EXPECT_GT(onScreen(position()).y, 0.5f);
    // A negative product means that the camera looks back against the running direction and sees
    // the runner's front.
    EXPECT_LT(Dot(level->Camera()->transform().forward(), kForward), 0);

    level->ShowNormalCam();
    SetNail(5, 5);
    RunSeconds(2);
    const Vec3 tip = onScreen(player->nailTopPos()->position());
    // Leaves a margin at both sides and at the top, so the end of the nail stays in the picture.
    EXPECT_TRUE(tip.x > 0.1f && tip.x < 0.9f && tip.y < 0.85f);
}

TEST_F(BattleTest, TheCameraBacksOffOnNarrowScreensOnly) {
    const Vec2 usual = Screen::size();
    // The share is the height over 1920, less 1, kept between 0 and 1: 2340 / 1920 - 1 = 0.21875,
    // while 1440 would fall below 0 and 5000 above 1.
    for (const auto& [height, share] : {std::pair{1440, 0.0f}, {1920, 0.0f}, {2340, 0.21875f}, {5000, 1.0f}}) {
        // Has to come before Open, so that the level starts with the new screen shape.
        Screen::SetSize(1080, height);
        Open();
        const Vec3 farthest = level->battleCam()->camPos2->localPosition();
        EXPECT_TRUE(Near(level->Camera()->transform().localPosition(), farthest * share)) << height;
        Close();
    }
    // The screen size is shared beyond this test, so the usual one is put back.
    Screen::SetSize(int(usual.x), int(usual.y));
}

}  // namespace
}  // namespace ember
