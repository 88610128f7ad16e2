/*
 * Fixes the conventions for rotations and checks how a child's pose follows from its parent's,
 * including a parent without any size. Expected positions are worked out by hand from scale, turn
 * and offset, in that order.
 */
#include "support/WorldTest.h"

namespace ember {
namespace {

using Transforms = WorldTest;

TEST(Rotations, AreLeftHandedAndEulerAnglesGoRoundTrip) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Turning about z takes right to up, which y then leaves alone. With y first the result would
    // point backwards.
    EXPECT_TRUE(Near(FromEuler({0, 90, 90}) * kRight, kUp)) << "z comes before y";
    // The last one looks straight down, where y and z turn about the same axis.
    for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 350), Vec3(300, 20, 45), Vec3(90, 30, 0)})
        EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles, 0.05f));
    // Straight up and straight back are the directions where a helper axis can vanish.
    for (const Vec3& way : {kUp, -kForward, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_TRUE(Near(LookRotation(way) * kForward, way));
        EXPECT_TRUE(Near(FromToRotation(kForward, way) * kForward, way));
    }
}

TEST_F(Transforms, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    const Ref<SceneObject> parent = Spawn("{at: [1, 2, 3], turn: [0, 90, 0], scale: 2}");
    Transform& child = Spawn("{at: [1, 0, 0], turn: [20, 0, 0], scale: [1, 2, 3]}")->transform();

    child.SetParent(parent->transform());
    EXPECT_TRUE(Near(child.position(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.eulerAngles(), {20, 0, 0}));
    EXPECT_TRUE(Near(child.worldScale(), {1, 2, 3}));
    // A parent cannot become the child of its own child.
    EXPECT_THROW(parent->transform().SetParent(child), std::logic_error);

    child.SetParent(nullptr);
    child.SetParent(parent->transform(), Keep::Local);
    // The local (1, 0, 0) doubles to 2, the turn points it along -z, and (1, 2, 3) is added,
    // giving z = 3 - 2 = 1.
    EXPECT_TRUE(Near(child.position(), {1, 2, 1}));
    parent->transform().Translate(kUp);
    EXPECT_TRUE(Near(child.position(), {1, 3, 1}));
}

TEST_F(Transforms, AParentScaledToNothingMakesNoNaN) {
    const Ref<SceneObject> parent = Spawn("scale: 0");
    Transform& child = Spawn("at: [1, 2, 3]")->transform();
    child.SetParent(parent->transform());
    // No local position could produce this under a scale of 0, so the old one stays. The empty
    // axis below likewise leaves the rotation alone.
    child.setPosition({4, 5, 6});
    child.Rotate(Vec3(0), 10);
    parent->transform().setLocalScale(Vec3(1));
    EXPECT_TRUE(Near(child.position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.worldScale(), Vec3(1)));
    EXPECT_TRUE(Near(child.forward(), kForward));
}

}  // namespace
}  // namespace ember
