/*
 * Calls the layout tools on small scenes and compares the poses they leave behind. Spreading needs
 * an opened level, while the other tools work on objects spawned alone.
 */
#include "LevelTest.h"
#include "level/track/LayoutTools.h"
#include "levelend/yard/LevelEndCtrl.h"

namespace ember {
namespace {

using LayoutToolsTest = LevelTest;

TEST_F(LayoutToolsTest, StretchingSpreadsTheTrackButLeavesFiresOnTheirCarrier) {
    Open(R"({PosArranger: {}, children: [
        {use: Track/LevelEnd, at: [0, 0, 100]}, {use: Track/Saw, at: [2, 0, 50]}, {use: Track/Fire, at: [0, 0, 20]},
        {name: Carrier, SelfRotate: {speed: 0}, children: [{use: Track/Fire, at: [0, 0, 30]}]}]})");
    const Ref<PosArranger> arranger = level->GetInChildren<PosArranger>();
    LevelEndCtrl& end = *arranger->GetInChildren<LevelEndCtrl>();
    end.playerBeginPos->setPosition(end.transform().position());
    // The end goes from 100 to 180, a factor of 1.8, which takes the saw from 50 to 90. The
    // carried fire would land on 54 if it were spread too.
    arranger->DoArrange();

    const auto at = [&](const char* path) { return arranger->transform().Find(path)->position(); };
    EXPECT_TRUE(Near(at("LevelEnd"), {0, 0, 180}));
    EXPECT_TRUE(Near(at("Saw"), {2, 0, 90}));
    EXPECT_TRUE(Near(at("Fire"), {0, 0, 36}));
    EXPECT_TRUE(Near(at("Carrier/Fire"), {0, 0, 30}));
}

TEST_F(LayoutToolsTest, PosesAreCopiedOnlyBetweenListsOfOneLength) {
    const Ref<SetPostion> tool = Spawn(R"({SetPostion: {source: [A], target: [B, A]},
        children: [{name: A, at: [1, 2, 3], turn: [0, 90, 0], scale: 2}, {name: B}]})")
                                     ->Get<SetPostion>();
    const Ref<Transform> copy = tool->target[0];
    // One source against two targets: nothing is copied, and B stays at the origin.
    tool->SetPosTo();
    EXPECT_TRUE(Near(copy->position(), Vec3(0)));

    tool->target.pop_back();
    tool->SetPosTo();
    tool->RevertX();
    // B now has A's turn and scale but a mirrored x. From -1, one step forward is 2 units along
    // +x, which ends at 1.
    EXPECT_TRUE(Near(copy->TransformPoint(kForward), {1, 2, 3}));
}

TEST_F(LayoutToolsTest, AHeldRotationIsInRadiansAndIgnoresTheParent) {
    const Ref<SceneObject> parent =
        Spawn("{turn: [0, 0, 40], children: [{StayRotation: {rotation: [0, 1.5707963, 0]}}]}");
    // The rotation is a quarter turn in radians. Taken relative to the parent, it would leave the
    // forward axis tilted by 40 degrees.
    RunFrames();
    EXPECT_TRUE(Near(parent->GetInChildren<StayRotation>()->transform().forward(), kRight));
}

}  // namespace
}  // namespace ember
