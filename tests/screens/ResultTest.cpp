/*
 * Checks where the result panel's buttons lead and how its stars, progress bar and multiplier
 * arrow move over time. The constructor loads the root over nine empty levels, so that requests to
 * leave have real scenes to go to. Show then builds a screen for given data, and tests act through
 * `screen` and read the widgets through `panel`.
 */
#include "platform/ads/AdCard.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Format.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/result/MResultSceneUI.h"
#include "screens/result/ResultUIViewController.h"
#include "screens/result/TapTimingView.h"
#include "screens/result/WinObj.h"
#include "shell/Game.h"
#include "shell/scenes/LoadingSceneController.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

/// The real root and result panel, over empty maps.
class Result : public WorldTest {
protected:
    Result() {
        WriteAsset("Data/DataConfig.yaml", "MBattleDataConfig: {loopMaxLevel: 9}");
        // The number of maps equals loopMaxLevel, so each map from 1 to 9 has a scene to load.
        for (int map = 1; map <= 9; ++map)
            WriteAsset(Format("Scenes/Level{}.yaml", map), "objects:");
        Scenes::LoadNow("Game");
        Settle();
    }

    // Frames run first so that a fresh request can begin its transition. Without them the wait
    // could find nothing busy and end too early.
    void Settle() {
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return !LoadingSceneController::busy(); }));
    }
    // Init has to supply the data before OnLoadedViewEnd brings the view up. Each call makes a new
    // controller and points both handles at it, so loops that call Show read the newest one.
    void Show(const PersonalResultPanelData& data) {
        screen = Make<ResultUIViewController>();
        screen->Init(data);
        screen->OnLoadedViewEnd();
        panel = screen->GetInChildren<MResultSceneUI>();
    }

    Ref<ResultUIViewController> screen;
    Ref<MResultSceneUI> panel;
};

TEST_F(Result, RequestsAfterTheFirstChangeNothing) {
    Show({.win = true, .level = 1, .mapId = 1});
    screen->OnClickNext();
    screen->OnClickNext();
    screen->OnClickSkip();
    panel->OnMulti(5);
    screen->OnClickAgain();
    screen->OnClickAgain();
    Settle();
    // The first OnClickNext decides: level 1 leads to 2 and not to 3. An AdCard would mean that
    // the skip or the multiplier request had still got through.
    EXPECT_EQ(Scenes::active(), "Level2");
    EXPECT_EQ(Game::s_CurLevel(), 2);
    EXPECT_FALSE(World::Find<AdCard>());
}

TEST_F(Result, AgainKeepsALateLevelsMap) {
    // The level and its map differ here. A retry takes the scene from mapId and keeps 40 as the
    // level, rather than choosing a map anew.
    Show({.level = 40, .mapId = 1});
    screen->OnClickAgain();
    Settle();
    EXPECT_EQ(Scenes::active(), "Level1");
    EXPECT_EQ(Game::Instance()->curLoadLevel(), 40);
}

TEST_F(Result, TheStarsWonLightOneByOne) {
    Show({.win = true, .level = 1, .star = 2});
    const auto stars = panel->starParent->GetAllInChildren<Star>();
    ASSERT_EQ(stars.size(), 3u);
    // Sampled at 0, 0.35 and 0.7 seconds. The first star is lit at once, and the repeated 2 proves
    // that no third one follows.
    for (const int lit : {1, 2, 2}) {
        EXPECT_EQ(std::ranges::count_if(stars, [](auto star) { return star->starIcon->activeSelf(); }), lit);
        RunSeconds(0.35f);
    }
}

TEST_F(Result, TheBoltBarFillsFromTheLevelBefore) {
    // Four levels fill the bar, a quarter each. Level 5 starts again at 0 and ends at 0.25, while
    // level 20 goes from 0.75 to 1. The tap bar stays hidden until the filling is over.
    for (const auto& [level, from, to] : {std::tuple(1, 0.f, 0.25f), {4, 0.75f, 1}, {5, 0, 0.25f}, {20, 0.75f, 1}}) {
        Show({.win = true, .level = level});
        EXPECT_EQ(panel->winObj->progress->value(), from) << level;
        EXPECT_FALSE(panel->tapTimingView->object().activeSelf());
        RunSeconds(1.1f);
        EXPECT_EQ(panel->winObj->progress->value(), to) << level;
        EXPECT_TRUE(panel->tapTimingView->object().activeSelf());
    }
    // At level 21 there is no unlock icon, and the tap bar is there without any time having run.
    Show({.win = true, .level = 21});
    EXPECT_FALSE(panel->winObj->unlockIconObj->activeSelf());
    EXPECT_TRUE(panel->tapTimingView->object().activeSelf());
}

TEST_F(Result, TheMultiplierIsThatOfTheZoneDrawnUnderTheArrow) {
    Show({.win = true, .level = 21});
    TapTimingView& bar = *panel->tapTimingView;
    EXPECT_EQ(bar.GetMultiply(), 5);
    float leftmost = 0;
    float rightmost = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        const float x = bar.Arrow->localPosition().x;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        for (const Ref<Transform>& zone : bar.transform().children()) {
            // Only children named Zone count, and only while the arrow is less than 50 from their
            // centre.
            if (zone->object().name() == "Zone" && std::abs(zone->localPosition().x - x) < 50) {
                EXPECT_EQ(zone->GetInChildren<Text>()->text(), Format("x{}", bar.GetMultiply())) << x;
            }
        }
    }
    // The arrow is sampled once a frame, so its turn on the left may be missed by up to 14. On the
    // right it must be seen exactly at MaxPos.
    EXPECT_NEAR(leftmost, bar.MinPos, 14);
    EXPECT_EQ(rightmost, bar.MaxPos);
}

}  // namespace
}  // namespace ember
