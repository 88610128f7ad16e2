/*
 * Runs the real player into gates and pickups on a level's track and checks what becomes of the
 * nail, the temperature and the score. The base class opens the level, sets the nail and drives
 * frames until the runner is past a given z, so the effects come from real contacts. Tests that
 * loop close one level before they open the next.
 */
#include "LevelTest.h"
#include "level/track/Food.h"
#include "level/track/Gate.h"
#include "level/track/TemperatureItem.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

using GateTest = LevelTest;

TEST_F(GateTest, SizeGatesDoWhatTheySay) {
    struct Case {
        const char *fields, *value, *title;
        bool blue;
        float radius, length;  // From 1.5 and 2.
    };
    // An added value counts in hundredths: +20 takes the radius from 1.5 to 1.7. It also wins over
    // a multiplier given beside it. A multiplier becomes one change for both sizes: x3 on All adds
    // 3 to each, so the length goes from 2 to 5 and not to 6.
    const Case cases[] = {
        {"addValue: 20", "+20", "Thicker", true, 1.7f, 2},
        {"addValue: -20", "-20", "Thinner", false, 1.3f, 2},
        {"addValue: -20, type: Length", "-20", "Shorter", false, 1.5f, 1.8f},
        {"addValue: 10, multiValue: -5, type: Length", "+10", "Longer", true, 1.5f, 2.1f},
        {"multiValue: 1", "x1", "Thicker", true, 3, 2},
        {"multiValue: 3, type: All", "x3", "Size", true, 4.5f, 5},
        {"multiValue: -2, type: Length", "➗2", "Shorter", false, 1.5f, 1.25f},
        {"", "", "Thicker", true, 1.5f, 2},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.fields);
        Start(Format("{{use: Track/Gate, at: [0, 0, 10], Multipler: {{{}}}}}", expected.fields));
        SetNail(1.5f, 2);
        const Ref<Gate> gate = World::Find<Gate>();
        EXPECT_EQ(gate->contentText->text(), expected.value);
        EXPECT_EQ(gate->titleText->text(), expected.title);
        EXPECT_EQ(gate->bg->sharedMaterial(), expected.blue ? gate->blueBGMat : gate->redBGMat);
        ASSERT_TRUE(RunPast(11));
        EXPECT_NEAR(player->curScaleX(), expected.radius, 1e-5f);
        EXPECT_NEAR(player->curScaleZ(), expected.length, 1e-5f);
        EXPECT_FALSE(gate->object().activeSelf());
        Close();
    }
}

TEST_F(GateTest, OfAPairOnlyTheGateAtTheTipCounts) {
    for (const auto& [x, temperature] : {std::pair{-0.4f, 300}, {0.1f, 500}}) {
        Open("{use: Track/HeatGatePair, at: [0, 0, 8], "
             "set: {Left/TemperatureGate.addTemperature: 300, Right/TemperatureGate.addTemperature: 500}}");
        // A radius of 5 spreads the nail far to both sides of x 0, yet one gate alone must count:
        // at x -0.4 the result is 300, not 800.
        SetNail(5, 0.5f);
        player->transform().setPosition({x, 0, 0});
        level->GameStart();
        ASSERT_TRUE(RunPast(9));
        EXPECT_EQ(player->temperature, temperature);
        EXPECT_FALSE(World::Find<Gate>());
        Close();
    }
}

TEST_F(GateTest, TheBodyAloneTakesNothing) {
    Start("{use: Track/HeatGate, at: [0, 0, 3]}, {use: Track/Food, at: [0, 0, 4]}, {use: Track/Flame, at: [0, 0, 5]}");
    // Hiding the widget takes the nail out of play, so only the body meets the three items.
    SetActive(player->widgetTrans, false);
    ASSERT_TRUE(RunPast(6));
    EXPECT_EQ(player->temperature, 0);
    EXPECT_EQ(player->score, 0);
}

TEST_F(GateTest, PickupsAreTakenOnceAndOnlyGoodOnesScore) {
    Start("{use: Track/Food, at: [0, 0, 3], Food: {power: 0.25}}, {use: Track/Flame, at: [0, 0, 6]},"
          "{use: Track/Snowflake, at: [0, 0, 9], TemperatureItem: {heat: -30}}, {use: Track/Flame, at: [3, 0, 9]}");
    const Ref<Food> food = World::Find<Food>();
    EXPECT_EQ(food->value->text(), "3");
    ASSERT_TRUE(RunPast(10));
    EXPECT_FALSE(food);
    EXPECT_NEAR(player->curScale(), 0.7f * 0.7f, 1e-5f);
    // The flame's 100 less the snowflake's 30. The second flame, at x 3, is out of reach and is
    // the one item left below.
    EXPECT_EQ(player->temperature, 70);
    EXPECT_EQ(player->score, 4);
    EXPECT_EQ(level->GetAllInChildren<TemperatureItem>().size(), 1u);
}

}  // namespace
}  // namespace ember
