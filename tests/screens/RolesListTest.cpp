/*
 * Checks a row of five items that is swiped sideways: which one is picked, where the row rests and
 * which callbacks fire. Fill starts the list and records its reports, taps and ends. DragBy
 * presses and drags without letting go, so that a test can look at the held state before it
 * releases. Items lie 0.68 apart, so the row rests at -0.68 times the chosen index.
 */
#include "screens/itemlist/RolesListLineScene.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class RolesList : public WorldTest {
protected:
    void Fill(int defaultIndex) {
        list->Init(
            {{1}, {2}, {3}, {4}, {5}}, defaultIndex, [this](int index) { reported.push_back(index); },
            [this] { ++taps; }, [this] { ++ends; });
    }
    void DragBy(float pixels) {
        list->OnPointerDownBegin({500, 0});
        list->OnDragBegin({500, 0});
        list->OnDrag({500 + pixels, 0});
    }
    float rowX() const { return list->transform().Find("Models")->localPosition().x; }
    float ScaleOf(int index) const { return list->items()[index]->transform().localScale().x; }

    Ref<RolesListLineScene> list = Spawn("use: Scene/Common/Prefabs/RolesListLineScene")->Get<RolesListLineScene>();
    // Repeated calls of Fill do not clear this, so a test that refills looks at the last entry.
    std::vector<int> reported;
    int taps = 0;
    int ends = 0;
};

TEST_F(RolesList, StartsOnItsDefaultItemOrElseTheFirst) {
    Fill(2);
    // Item 2 is centred at -0.68 * 2 = -1.36. The chosen item is scaled to 1.5 and its neighbour
    // to 0.9.
    EXPECT_FLOAT_EQ(rowX(), -1.36f);
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.5f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 0.9f);
    EXPECT_EQ(ends, 1);

    // Index 7 is outside the five items, so it is logged and item 0 is taken. The second Fill must
    // also leave five objects, not ten.
    Fill(7);
    RunFrames();
    EXPECT_EQ(Logged("curIndex:7  rolesArr.Length:5"), 1);
    EXPECT_EQ(list->curRole(), list->items()[0]);
    EXPECT_EQ(list->GetAllInChildren<ListObj>().size(), 5u);
}

TEST_F(RolesList, ADragPicksTheNeighbourAtOnceButKeepsItOnlyAfterAWholeStep) {
    struct Case {
        float pixels;
        int whileHeld;
        int released;
    };
    // A pixel moves the row by 0.002, so one item takes 340 pixels. While held, a part of a step
    // already counts: -400 pixels are 1.18 steps and report item 4. On release only whole steps
    // stay, which gives 3. Drags beyond either end stop at items 4 and 0.
    for (const Case& drag : {Case{-200, 3, 2}, {40, 1, 2}, {-400, 4, 3}, {400, 0, 1}, {-5000, 4, 4}, {5000, 0, 0}}) {
        SCOPED_TRACE(drag.pixels);
        Fill(2);
        DragBy(drag.pixels);
        EXPECT_NEAR(rowX(), -1.36f + 0.002f * drag.pixels, 1e-4f);
        EXPECT_EQ(reported.back(), drag.whileHeld);

        list->OnPointerUp({500 + drag.pixels, 0});
        RunSeconds(0.3f);
        EXPECT_EQ(reported.back(), drag.released);
        EXPECT_NEAR(rowX(), -0.68f * float(drag.released), 1e-4f);
        EXPECT_FLOAT_EQ(ScaleOf(drag.released), 1.5f);
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(RolesList, OnlyAShortPressIsATap) {
    Fill(0);
    // The counter is not reset between rounds, so it must read 1 both times: 5 frames add a tap,
    // 30 add none.
    for (const int frames : {5, 30}) {
        list->OnPointerDownBegin({});
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            list->OnPointerDown({});
        }
        list->OnPointerUp({});
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(RolesList, BouncesAtItsEnd) {
    Fill(4);
    list->MoveToNext();
    RunSeconds(0.1f);
    // The row rests at -2.72, swings out past -3.2 and comes back.
    EXPECT_LT(rowX(), -3.2f);
    RunSeconds(0.3f);
    EXPECT_NEAR(rowX(), -2.72f, 1e-4f);
    EXPECT_EQ(reported, std::vector{4});
}

TEST_F(RolesList, ASlideReportsAllOfItsWay) {
    Fill(0);
    float moved = 0;
    list->onMove = [&](Vec3 step) { moved += step.x; };
    list->ShowItem(list->items()[3], true);
    RunSeconds(0.3f);
    // The callback receives steps, not positions, so their sum must equal the whole way of three
    // items, -0.68 * 3.
    EXPECT_NEAR(moved, -2.04f, 1e-4f);

    // From -2.04 the drag asks for another -2, far beyond the last item, so the slide must end at
    // -2.72.
    DragBy(-1000);
    list->SlideEnd();
    RunSeconds(0.3f);
    EXPECT_NEAR(rowX(), -2.72f, 1e-4f);
}

}  // namespace
}  // namespace ember
