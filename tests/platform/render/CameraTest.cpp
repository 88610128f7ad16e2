/*
 * Checks a camera's conversions between world, screen, viewport and ray against each other and
 * against its own matrices, then which camera counts as the main one. The expected pixels rest on
 * the size that the screen has when a test begins, 540 by 960.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    for (const char* lens : {"fieldOfView: 50", "orthographic: true, orthographicSize: 8"}) {
        const auto camera =
            Spawn(std::string("{at: [2, 7, -8], turn: [28, -8, 5], Camera: {") + lens + "}}")->Get<Camera>();
        const Vec3 point{1.5f, 0.5f, 6};
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), point));

        const Ray ray = camera->ScreenPointToRay(screen);
        // The ray has to pass through the point, so going the point's distance along it must
        // arrive there.
        EXPECT_TRUE(Near(ray.origin + ray.direction * Distance(ray.origin, point), point));

        const Vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, and adding 1 and halving turns that into a share of the
        // screen. Depth is not compared here.
        EXPECT_TRUE(Near({(Vec2(clip) / clip.w + 1.0f) * Screen::size() * 0.5f, screen.z}, screen, 0.05f));
    }
}

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeftAndTellWhatIsBehind) {
    const auto camera =
        Spawn("{at: [540, 960, 10], Camera: {orthographic: true, orthographicSize: 960}}")->Get<Camera>();
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 110}), {0, 0, 100}));
    // The view is 1080 by 1920 units on 540 by 960 pixels, so this is the top right corner. Its z
    // is 0 - 10, and the minus sign marks it as behind.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({1080, 1920, 0}), {540, 960, -10}));
}

TEST_F(CameraTest, ANarrowScreenLosesNothingAtTheSides) {
    const auto camera = Make<Camera>();
    const Vec3 edge = camera->ViewportToWorldPoint({1, 0.5f, 10});
    Screen::SetSize(540, 1260);
    // The width in view is kept when the screen gets narrower, so the old right edge is still at
    // 1.
    EXPECT_NEAR(camera->WorldToViewportPoint(edge).x, 1, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOrElseThePerspectiveOne) {
    Spawn("Camera: {orthographic: true}");
    EXPECT_FALSE(Camera::main());
    const auto plain = Make<Camera>();
    const auto tagged = Spawn("{tag: MainCamera, Camera: {}}");
    EXPECT_EQ(Camera::main(), tagged->Get<Camera>());
    Destroy(tagged);
    // Destroyed in this same frame, the tagged camera must already be passed over.
    EXPECT_EQ(Camera::main(), plain);
}

}  // namespace
}  // namespace ember
