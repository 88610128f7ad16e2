/*
 * Draws small scenes into a hidden window and compares single pixels, or the counts of calls and
 * triangles, with what the scene should give. A test spawns objects, and SeenAt then draws,
 * projects a world point through the camera and reads back the pixel there. The background is
 * blue, so blue at a point means that nothing covers it. The filter budget is tested without a
 * window, on made-up durations.
 */
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Environment.h"
#include "platform/render/FilterBudget.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "support/WorldTest.h"

#include <SDL_image.h>

namespace ember {
namespace {

// Colours run from 0 to 1, so this lets a channel be off by about 5 steps of 255.
constexpr float kShade = 0.02f;
const Vec3 kRed{1, 0, 0};
const Vec3 kGreen{0, 1, 0};
const Vec3 kBlue{0, 0, 1};

/// A camera at the origin that looks along z at a blue background.
class GraphicsTest : public WorldTest {
protected:
    // The members below are built before this body runs, so the camera already exists when the
    // screen gets its size.
    GraphicsTest() { Screen::SetSize(90, 160); }

    Ref<Renderer> Cube(const std::string& place, const std::string& material) {
        return Spawn("{" + place + ", MeshRenderer: {mesh: {box: 1}, material: {shader: Unlit, " + material + "}}}")
            ->Get<Renderer>();
    }

    /// The colour that a new picture has where that point lies.
    Vec3 SeenAt(const Vec3& point) {
        // Reading without drawing first would give the picture from before the test's latest
        // change.
        graphics.Draw();
        return PixelAt(camera->WorldToScreenPoint(point));
    }

    Vec3 PixelAt(const Vec2& place) {
        const Pixels pixels = graphics.ReadPixels();
        // Rows start at the bottom, as screen points do, and a pixel takes four bytes. In a
        // picture 90 wide, (45, 80) starts at (80 * 90 + 45) * 4 = 28980. A place outside the
        // picture makes at() throw.
        const std::size_t at = (std::size_t(place.y) * pixels.width + std::size_t(place.x)) * 4;
        return Vec3(pixels.bytes.at(at), pixels.bytes.at(at + 1), pixels.bytes.at(at + 2)) / 255.0f;
    }

    // The order matters: graphics is built after the display and destroyed before it.
    Display display{{.width = 200, .height = 160, .visible = false}};
    Graphics graphics;
    Ref<Camera> camera =
        Spawn("Camera: {clearMode: Color, backgroundColor: 0000FF, cullingMask: Default}")->Get<Camera>();
};

TEST_F(GraphicsTest, TheNearerHidesTheFartherAndGlassTintsWhatIsBehindIt) {
    const auto nearer = Cube("at: [0, 0, 4]", "color: FF0000");
    Cube("at: [0, 0, 8]", "color: 00FF00");
    EXPECT_TRUE(Near(SeenAt(kForward), kRed, kShade));
    nearer->setEnabled(false);
    EXPECT_TRUE(Near(SeenAt(kForward), kGreen, kShade));

    Cube("at: [0, 0, 2]", "color: FF0000/0.5, blend: Transparent");
    Cube("at: [0, 0, 6]", "color: 0000FF, blend: Additive");
    // Blended things must be drawn from far to near, whatever the order they were spawned in.
    // Green plus blue is (0, 1, 1), and half of that with half of red is grey. Glass first and the
    // additive cube last would give (0.5, 0.5, 1).
    EXPECT_TRUE(Near(SeenAt(kForward), {0.5f, 0.5f, 0.5f}, kShade));
}

TEST_F(GraphicsTest, CamerasSeeTheirLayersAndDrawInOrderOfDepth) {
    Cube("at: [0, 0, 4]", "color: FF0000");
    Cube("at: [0, 0, 9], layer: UI", "color: 00FF00");
    Cube("at: [0, 2, 4], layer: Water", "color: white");
    const auto second = Spawn("Camera: {depth: 5, clearMode: Depth, cullingMask: UI, orthographic: true}");
    // The green cube lies behind the red one, but the second camera draws later and has cleared
    // the depth, so it covers red.
    EXPECT_TRUE(Near(SeenAt(kForward), kGreen, kShade));
    // Neither camera's mask has the Water layer, so the white cube is missing.
    EXPECT_TRUE(Near(SeenAt({0, 2, 4}), kBlue, kShade));
    // Now the second camera goes first, and the other one wipes its green cube when it clears to
    // blue.
    second->Get<Camera>()->depth = -5;
    EXPECT_TRUE(Near(SeenAt(kForward), kRed, kShade));
}

TEST_F(GraphicsTest, ACasterShadesTheGroundWhereTheLightSendsItsShadow) {
    // From 6 up and 6 back, a pitch of 45 degrees looks straight at the origin.
    camera->transform().SetLocalPose({0, 6, -6}, FromEuler({45, 0, 0}), Vec3(1));
    Environment::current().lightDirection = {1, -1, 0};
    Spawn("MeshRenderer: {mesh: {quad: 30}}");
    const auto caster = Cube("at: [-8, 9, 0]", "color: white");  // Out of view.
    for (const bool smooth : {false, true}) {
        graphics.setSmooth(smooth);
        caster->castShadows = true;
        const Vec3 lit = SeenAt({-1, 0, 0});
        // The light moves 1 along x for each 1 it falls, so the caster at (-8, 9) throws its
        // shadow 9 further, at x = 1. The point at x = -1 stays lit and serves as the measure.
        EXPECT_LT(SeenAt({1, 0, 0}).r, lit.r - 0.2f);
        caster->castShadows = false;
        // Without the caster both points must be equally bright, which shows that the difference
        // came from the shadow.
        EXPECT_TRUE(Near(SeenAt({1, 0, 0}), lit, kShade));
    }
}

TEST_F(GraphicsTest, FogFadesThingsIntoTheBackgroundAndWhatCannotBeSeenIsNotDrawn) {
    Spawn("Environment: {fogStart: 20, fogEnd: 80}");
    Cube("at: [0, 0, 55], scale: 10", "color: FF0000");
    // One is past the end of the fog, one behind the camera and one far off to the side.
    for (const char* place : {"at: [0, 0, 90]", "at: [0, 0, -5]", "at: [30, 0, 10]"})
        Cube(place, "color: white");
    // At scale 10 the front face is at z = 50, and (50 - 20) / (80 - 20) is one half: half red,
    // half background.
    EXPECT_TRUE(Near(SeenAt(kForward), {0.5f, 0, 0.5f}, kShade));
    // A box has 6 faces of 2 triangles, so the three white cubes were left out altogether.
    EXPECT_EQ(graphics.stats().triangles, 12);
}

TEST_F(GraphicsTest, CopiesAreOneCallYetKeepTheirOwnColoursAndMayBeMirrored) {
    Environment::current().shadowDistance = 0;
    // A quad lies flat facing up, and the turn makes it face the camera.
    const auto left = Spawn("{at: [-1, 0, 6], MeshRenderer: {mesh: {quad: 1, turn: [-90, 0, 0]}, material: "
                            "{shader: Unlit, color: FF0000}}}");
    const auto right = Instantiate(left, {.position = Vec3(1, 0, 6)});
    // This gives the copy a material of its own, which must neither recolour the left quad nor
    // cost a second call.
    right->Get<Renderer>()->material().color = {0, 1, 0};
    EXPECT_TRUE(Near(SeenAt({-1, 0, 6}), kRed, kShade));
    EXPECT_EQ(graphics.stats().drawCalls, 1);
    // Mirroring reverses the winding of the triangles, so the quad would vanish if its front were
    // then taken for its back.
    right->transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(SeenAt({1, 0, 6}), kGreen, kShade));
}

TEST_F(GraphicsTest, AnEditedMeshIsDrawnAsEdited) {
    const auto cube = Cube("at: [0, 0, 6]", "color: FF0000");
    // This also draws the mesh once unedited, so the later picture shows that the change reaches a
    // mesh already in use.
    EXPECT_TRUE(Near(SeenAt({0, 2, 6}), kBlue, kShade));
    for (Vertex& vertex : cube->mesh->vertices)
        vertex.position.y += 2;
    // The vertices were written to directly, so the mesh has to be told.
    cube->mesh->MarkChanged();
    EXPECT_TRUE(Near(SeenAt({0, 2, 6}), kRed, kShade));
}

TEST_F(GraphicsTest, AMeltingThingSinksAndSpreads) {
    const auto candle = Spawn("{at: [0, -2, 8], MeshRenderer: {mesh: {cylinder: 0.8, height: 2, at: [0, 1, 0], "
                              "color: FF0000, glow: 1}, material: {shader: Melt}}}");
    Material& wax = candle->Get<Renderer>()->material();
    wax.SetVector("_ObjectBasePos", {0, -2, 8, 0});
    // The candle stands from y = -2 to y = 0. This point is near its top, and the next one is
    // beside its foot, outside the radius.
    const Vec3 top{0, -0.4f, 8};
    const Vec3 beside{1.2f, -2, 8};
    EXPECT_TRUE(Near(SeenAt(top), kRed, kShade));
    EXPECT_TRUE(Near(SeenAt(beside), kBlue, kShade));
    wax.SetFloat("_MeltRate", 1);
    EXPECT_TRUE(Near(SeenAt(top), kBlue, kShade));
    EXPECT_TRUE(Near(SeenAt(beside), kRed, kShade));
}

TEST_F(GraphicsTest, SpritesAndTrailsAreHiddenByWhatStandsInFront) {
    WriteAsset("Flag.svg", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#00FF00"/></svg>)");
    Spawn("{at: [0, 0, 8], SpriteRenderer: {sprite: Flag, size: 4}}");
    Cube("at: [0, 0, 4]", "color: FF0000");
    const auto comet = Spawn("{at: [-2, -3, 8], TrailRenderer: {width: 1, widthOverLife: 1, endColor: white}}");
    // The trail needs a frame at the starting place, or it would have no stretch from x = -2 to x
    // = 2.
    RunFrames();
    comet->transform().Translate({4, 0, 0});
    RunFrames();
    // Seen from the origin, the cube covers the sprite up to about y = 1.1. The sprite reaches
    // from -2 to 2, with its upper half green and its lower half transparent, so 1.6 is green and
    // -1.6 shows the background.
    EXPECT_TRUE(Near(SeenAt({0, 0.5f, 8}), kRed, kShade));
    EXPECT_TRUE(Near(SeenAt({0, 1.6f, 8}), kGreen, kShade));
    EXPECT_TRUE(Near(SeenAt({0, -1.6f, 8}), kBlue, kShade));
    EXPECT_TRUE(Near(SeenAt({0, -3, 8}), Vec3(1), kShade));
    // By now the trail has outlived its time, although the comet is still there.
    RunSeconds(1);
    EXPECT_TRUE(Near(SeenAt({0, -3, 8}), kBlue, kShade));
}

TEST_F(GraphicsTest, ASlantedEdgeIsSoftenedInEitherMode) {
    Cube("at: [0, 0, 4], turn: [0, 0, 30]", "color: FFFF00");
    for (const bool smooth : {false, true}) {
        graphics.setSmooth(smooth);
        graphics.Draw();
        const Pixels pixels = graphics.ReadPixels();
        int between = 0;
        // Red is 0 in the background and 255 in the yellow cube, so a value well between the two
        // marks a blended edge pixel.
        for (std::size_t red = 0; red < pixels.bytes.size(); red += 4)
            between += pixels.bytes[red] > 40 && pixels.bytes[red] < 215;
        // The outline is some 160 pixels long.
        EXPECT_GT(between, 80);
        EXPECT_LT(between, 320);
    }
}

TEST_F(GraphicsTest, WarmingUpShowsNothingAndComesToAnEnd) {
    Cube("at: [0, 0, 4]", "color: FF0000");
    graphics.Draw();
    const Pixels plain = graphics.ReadPixels();
    const int calls = graphics.stats().drawCalls;

    graphics.WarmUp();
    // Within one round, after which a busy machine may switch the edge filter off.
    for (int picture = 1; picture < FilterBudget::kRound; ++picture) {
        graphics.Draw();
        ASSERT_EQ(graphics.ReadPixels().bytes, plain.bytes);
    }
    // A count back at its old value shows that the warming up has finished.
    EXPECT_EQ(graphics.stats().drawCalls, calls);
}

TEST(FilterBudget, OutlastsAStallPausesOnASlowMachineAndReturnsOnlyWithRoomToSpare) {
    FilterBudget budget;
    // Feeds one full round, whose first picture may take longer than the rest, and returns the
    // verdict. The budget carries over between calls, so their order matters.
    const auto round = [&](int first, int rest) {
        for (int picture = 0; picture < FilterBudget::kRound; ++picture)
            budget.AddPicture(std::chrono::milliseconds(picture == 0 ? first : rest));
        return budget.affordable();
    };
    EXPECT_TRUE(round(900, 8));
    EXPECT_FALSE(round(11, 11));
    // The same 8 ms that were good enough to stay on are not enough to come back, which keeps the
    // filter from flickering on and off. At 5 ms it returns.
    EXPECT_FALSE(round(8, 8));
    EXPECT_TRUE(round(5, 5));
}

TEST_F(GraphicsTest, ThePictureFillsItsViewportAndARequestedCaptureIsWrittenUpright) {
    Cube("at: [0, 2, 4]", "color: FF0000");
    const std::filesystem::path file = dataFolder() / "Shots/first.png";
    // The request waits for the next picture, which is the first one drawn in the loop.
    Graphics::RequestCapture(file);
    for (const bool smooth : {false, true}) {
        graphics.setSmooth(smooth);
        // The display is 200 wide, so 55 centres a picture of 90. The pixels read back count from
        // the viewport's corner, not the window's.
        graphics.Draw({55, 0, 90, 160});
        EXPECT_TRUE(Near(PixelAt({45, 150}), kRed, kShade));
        EXPECT_TRUE(Near(PixelAt({89, 150}), kBlue, kShade));
    }

    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(Vec2(png->w, png->h), Screen::size());
    // A PNG starts with its top row, so row 10 is y = 149 from the bottom, inside the red cube.
    // Upside down, this would be blue, with a red of 0.
    EXPECT_EQ(static_cast<const Uint8*>(png->pixels)[10 * png->pitch + 45 * png->format->BytesPerPixel], 255);
    SDL_FreeSurface(png);
    // The parent of this path is a regular file, so nothing can be written below it.
    EXPECT_ANY_THROW(graphics.Capture(file / "below a file.png"));
}

}  // namespace
}  // namespace ember
