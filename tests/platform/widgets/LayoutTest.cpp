/*
 * Checks where widgets end up against positions worked out by hand, in screen pixels or canvas
 * units. The overlay canvas is 1080 units wide whatever the screen, so a unit is width / 1080
 * pixels and the canvas height varies. The tests call RunFrames after resizing the screen or
 * changing a group, so that the layout can follow. y grows upwards.
 */
#include "WidgetTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"

namespace ember {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
    Show(
        R"([{name: Group, children: [{name: Corner, RectTransform: {anchor: topRight, pos: [-100, -60], size: 80}, Image: {}}]},
             {name: Sheet, RectTransform: {margin: [40, 100, 40, 300]}, Image: {}}])");
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2520), Vec2(810, 1080)}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        RunFrames();
        const float scale = screen.x / 1080;
        EXPECT_TRUE(IsAt("Corner", screen - Vec2(100, 60) * scale));
        // The margins run left, bottom, right, top. The top one is 200 larger than the bottom one,
        // so the middle sinks by 100 units.
        EXPECT_TRUE(IsAt("Sheet", screen * 0.5f - Vec2(0, 100) * scale));
        EXPECT_TRUE(Near({At<RectTransform>("Sheet").size(), 0}, {1000, screen.y / scale - 400, 0}, 0.01f));
    }
}

TEST_F(LayoutTest, LocalAndAnchoredPositionAreOneThing) {
    Show("[{name: Box, RectTransform: {anchor: top, size: 80}, Image: {}}]");
    auto& box = At<RectTransform>("Box");
    box.transform().setLocalPosition({10, 900, 0});
    RunFrames();
    // The canvas is 1920 high with its origin in the middle, so its top is at 960 and 900 - 960 =
    // -60.
    EXPECT_TRUE(Near(box.anchoredPosition3D(), {10, -60, 0}));

    Screen::SetSize(540, 720);
    RunFrames();
    // The canvas is now 1440 high. The anchored -60 is kept, so the local y becomes 720 - 60 =
    // 660.
    EXPECT_TRUE(Near(box.transform().localPosition(), {10, 660, 0}));
    box.setAnchoredPosition({0, -20});
    EXPECT_TRUE(IsAt("Box", {270, 710}));
}

TEST_F(LayoutTest, ACopyKeepsItsAnchoredPositionAndAMovedObjectItsPlace) {
    Show(R"([{name: Box, RectTransform: {anchor: top, pos: [0, -40], size: 20}, Image: {}},
             {name: Tray, RectTransform: {size: 200}}])");
    auto& box = At<RectTransform>("Box");
    Transform& tray = At<RectTransform>("Tray").transform();
    // The tray's top is 100 above its middle, so the copied -40 lands at 60.
    EXPECT_TRUE(Near(Instantiate(Ref(box), tray)->transform().localPosition(), {0, 60, 0}));

    const Vec3 before = box.transform().position();
    box.transform().SetParent(tray);
    RunFrames();
    EXPECT_TRUE(Near(box.transform().position(), before));
    box.Stretch();
    EXPECT_EQ(box.size(), Vec2(200));
    EXPECT_TRUE(Near(box.transform().position(), tray.position()));
}

TEST_F(LayoutTest, OnACameraAWidgetsWorldPositionIsWhereTheCameraSeesIt) {
    const auto camera =
        Spawn("{at: [540, 960, 10], Camera: {orthographic: true, orthographicSize: 960}}")->Get<Camera>();
    Show("[{name: Box, RectTransform: {anchor: bottomLeft, pos: [100, 200], size: 20}, Image: {}}]");
    m_Canvas->setRenderMode(RenderMode::Camera);
    m_Canvas->setWorldCamera(camera);
    Transform& box = At<Image>("Box").transform();
    // The camera sees 1920 units over 960 pixels, starting from (0, 0), so here a world unit
    // equals a canvas unit. The camera's z of 10 plus a canvas distance of 100 gives 110.
    EXPECT_TRUE(Near(box.position(), {100, 200, 110}));

    Screen::SetSize(540, 1260);
    RunFrames();
    box.setPosition(camera->ScreenToWorldPoint({400, 1000, 100}));
    EXPECT_TRUE(IsAt("Box", {400, 1000}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAsTheyAreHiddenAndReordered) {
    Show(R"([{name: Column, RectTransform: {size: [400, 0], pivot: top},
              VerticalLayoutGroup: {spacing: 20, padding: 10, fitHeight: true},
              children: [{name: "Row#", repeat: {count: 3}, RectTransform: {size: [300, 100]}, Image: {}}]}])");
    EXPECT_EQ(At<RectTransform>("Column").size().y, 360);
    EXPECT_TRUE(IsAt("Row3", {270, 330}));

    At<Image>("Column/Row2").object().SetActive(false);
    At<Image>("Column/Row1").transform().setSiblingIndex(Transform::kLastSibling);
    RunFrames();
    // The hidden Row2 takes no space. The column's top stays at 480, so Row3 is centred 10 + 50 =
    // 60 units, or 30 pixels, below it.
    EXPECT_TRUE(IsAt("Row3", {270, 450}));
    EXPECT_TRUE(IsAt("Row1", {270, 390}));

    At<VerticalLayoutGroup>("Column").fitHeight = false;
    At<VerticalLayoutGroup>("Column").expandChildHeight = true;
    At<RectTransform>("Column").setSize({400, 440});
    RunFrames();
    // Padding and spacing take 40 of the 440, leaving two slots of 200. Row1 is centred 10 + 200 +
    // 20 + 100 = 330 units, or 165 pixels, below 480.
    EXPECT_TRUE(IsAt("Row1", {270, 315}));
}

TEST_F(LayoutTest, ARepeatedWidgetStepsOnFromItsPosition) {
    Show(
        R"([{name: "Dot#", RectTransform: {pos: [-100, 20], size: 10}, Image: {}, repeat: {count: 3, step: [100, 0, 0]}}])");
    EXPECT_TRUE(IsAt("Dot1", {220, 490}));
    EXPECT_TRUE(IsAt("Dot3", {320, 490}));
}

TEST_F(LayoutTest, AGridWrapsAndPutsAStrayCellBack) {
    Show(R"([{name: Grid, RectTransform: {size: [340, 400]}, GridLayoutGroup: {cellSize: 100, spacing: 20},
              children: [{name: "Cell#", repeat: {count: 4}, Image: {}}]}])");
    At<Image>("Grid/Cell4").transform().setLocalPosition({});
    RunFrames();
    // Three cells and two gaps fill the width of 340 exactly, so Cell4 starts a new row; the
    // position it was given above is overruled.
    EXPECT_TRUE(IsAt("Cell3", {330, 555}));
    EXPECT_TRUE(IsAt("Cell4", {210, 495}));
    EXPECT_EQ(At<RectTransform>("Grid/Cell4").size(), Vec2(100));
}

}  // namespace
}  // namespace ember
