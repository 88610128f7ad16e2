/*
 * Opens each demo scene, works it with a simulated finger as a user would, and checks what changed
 * in the world, the log or the files. Open loads a scene, lets it run briefly and returns the
 * component that the test watches, so a test reads as scene, taps, waiting time and result. The
 * log analyser is also checked without a scene, by splitting single lines into their fields.
 */
#include "devtools/DataAnalyseController.h"
#include "devtools/MeltSamplePlayer.h"
#include "devtools/TestScripts.h"
#include "level/track/LayoutTools.h"
#include "platform/content/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/storage/Files.h"
#include "support/Finger.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"
#include "ui/effects/BakeMesh.h"
#include "ui/tween/QTranslateAnim.h"

namespace ember {
namespace {

class Demos : public WorldTest {
protected:
    template <class T>
    T& Open(const std::string& scene) {
        // The scene must contain a T, because the result of the search is dereferenced.
        Scenes::LoadNow(scene);
        RunSeconds(0.5f);
        return *World::Find<T>();
    }
    std::filesystem::path analysis() const {
        return dataFolder() / "X9T_Test/Scripts/DataAnalyse/Txt/UserBehaviours.txt";
    }

    Finger finger;
};

TEST_F(Demos, ThePushMovesTheBallAndTheMarkerShowsOnlyInTheEditor) {
    const TestRigid& ball = Open<TestRigid>("PhysicsTest");
    const float start = ball.transform().position().z;
    finger.Tap("Push");
    RunSeconds(1);
    EXPECT_GT(ball.transform().position().z, start + 3);
    EXPECT_FALSE(World::Find<BattleMapEditorPositionSign>()->GetInChildren<MeshRenderer>());

    // Set before the scene is opened again, so that the marker comes up under the new platform.
    Device::setPlatform(Device::Platform::Editor);
    EXPECT_TRUE(Open<BattleMapEditorPositionSign>("PhysicsTest").GetInChildren<MeshRenderer>());
}

TEST_F(Demos, ATouchRubsOutTheStarUnderIt) {
    const TestUI& test = Open<TestUI>("TouchTest");
    const Ref<Rotate> star = World::Find<Rotate>();
    EXPECT_FALSE(test.finger->object().activeSelf());
    // The finger works in screen coordinates, so the star's place in the world is projected first;
    // the touch marker is later expected at this same spot.
    const Vec2 spot = test.mainCam->WorldToScreenPoint(star->transform().position());
    finger.Tap(spot);
    EXPECT_FALSE(star->object().activeSelf());
    // Find now returns another star, which shows that the touch took only the one under it.
    EXPECT_TRUE(World::Find<Rotate>()) << "the others stay";
    EXPECT_TRUE(Near(test.finger->position(), Vec3(spot, 0), 0.5f));
}

TEST_F(Demos, TheToolGallerysButtonsReachTheirTools) {
    const Ref<MeshRenderer> statue = Open<BakeMesh>("ToolGallery").Get<MeshRenderer>();
    const Asset<Mesh> restingMesh = statue->mesh;
    const Transform& ball = World::Find<QTranslateAnim>()->transform();
    // Copied before the taps, since the reference to the ball follows its movement.
    const Vec3 start = ball.position();
    for (const char* button : {"Bake", "Glow", "Roll", "Buzz"})
        finger.Tap(button);
    RunSeconds(1);
    EXPECT_NE(statue->mesh, restingMesh);
    EXPECT_GT(statue->material().emission.r, 0.5f);
    // The roll ends at the mirror image of the start: x changes sign while y and z stay.
    EXPECT_TRUE(Near(ball.position(), start * Vec3(-1, 1, 1)));
    EXPECT_EQ(Haptics::count(Haptics::Pulse::Light), 1);
}

TEST_F(Demos, TheWebTestReadsItsAddressOrSaysThatItHasNone) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply(200, "你好"); });
    Open<TestWeb>("WebTest");
    finger.Tap("Read");
    // Without an address the tap logs a message and sends no request.
    EXPECT_EQ(Logged("nothing was sent"), 1);
    Settings::Set("webTest", server.url());
    RunSeconds(1);
    finger.Tap("Read");
    EXPECT_EQ(Logged("response : 你好"), 1);
}

TEST_F(Demos, TheMeltReachesItsEndInTheSlidersTimeAndComesBack) {
    const MeltSamplePlayer& demo = Open<MeltSamplePlayer>("MeltDemo");
    const Material& material = demo.meltMeshes[0]->material();
    // Drags the slider to the left edge of the screen for the shortest time, so 0.6 seconds must
    // be enough each way.
    finger.Drag(Finger::CenterOf("Duration/Track"), {0, Finger::CenterOf("Duration/Track").y});
    finger.Tap("Melt");
    RunSeconds(0.6f);
    EXPECT_EQ(material.GetFloat("_MeltRate"), 1);
    finger.Tap("Appear");
    RunSeconds(0.6f);
    EXPECT_EQ(material.GetFloat("_MeltRate"), 0);
}

TEST_F(Demos, TheAnalyserGroupsLinesByAddressAndReportsAFailedWrite) {
    // The fields are time, address, user and event, with the message after the colon. Both files
    // are analysed together, so address a collects a line from each.
    WriteAsset("Demos/ClientLog1.txt", "[t][a][7][Ev]: one\n[t][b][abc][Ev]: two");
    WriteAsset("Demos/ClientLog2.txt", "[t][a][7][Other]: three\nnoise");
    DataAnalyseController& analyser = Open<DataAnalyseController>("LogAnalyser");
    finger.Tap("Analyse");
    // Only 7 counts as a user, as abc is not a number. The addresses are a and b; the line without
    // brackets adds none.
    EXPECT_EQ(Logged("user total count:1  ip total count:2"), 1);
    // The line "noise" has no event and is counted under an empty name; in the written file it
    // stands under an empty address.
    EXPECT_EQ(Logged("clientLog:[Ev:2]\n[Other:1]\n[:1]\n"), 1);
    EXPECT_EQ(Files::Read(analysis()),
              "[a:[t][a][7][Ev]: one\n[t][a][7][Other]: three\n],[b:[t][b][abc][Ev]: two\n],[:noise\n],");

    // Makes each write step fail, so the analysis has to return false and log the reason.
    Files::SetFailure([](Files::WriteStep) { return true; });
    EXPECT_FALSE(analyser.AnalyseClientLogs());
    EXPECT_EQ(Logged("The analysis could not be written"), 1);
}

TEST_F(Demos, TheLayoutToolsMirrorCopyAndStretch) {
    // The three tools run one after another on the same layout, so each starts from what the one
    // before left.
    const Transform& map = Open<PosArranger>("LayoutTools").transform();
    finger.Tap("Mirror");
    EXPECT_TRUE(Near(map.Find("Row/Food1")->position(), {2.5f, 0, 4}));
    finger.Tap("Copy");
    EXPECT_TRUE(Near(map.Find("Row/Food3")->position(), {2, 0, 2}));
    finger.Tap("Stretch");
    EXPECT_TRUE(Near(map.Find("LevelEnd")->position(), {0, 0, 18 * 1.8f}));
    EXPECT_GT(map.Find("Gates")->position().z, 17);
    EXPECT_TRUE(Near(map.Find("Carousel/Rider")->forward(), -kForward, 0.05f));
}

TEST(ClientLogLines, GiveWhatFieldsTheyHave) {
    // The fifth value starts at the colon that follows the fields; text before it, such as " x",
    // is dropped, and later colons stay. Spaces inside brackets are kept. A field may lack its
    // opening bracket, as in t]a], but one that is never closed gives nothing.
    const std::pair<std::string_view, std::array<std::string, 5>> cases[] = {
        {"[12:00][a][7][ Ev ] x: hi: there", {"12:00", "a", "7", " Ev ", ": hi: there"}},
        {"[t][a][7][Ev] no colon", {"t", "a", "7", "Ev", ""}},
        {"", {}},
        {"no brackets: here", {"", "", "", "", ": here"}},
        {"t]a]", {"t", "a", "", "", ""}},
        {"oops] [a][7][Ev]", {"", "a", "7", "Ev", ""}},
        {"[t][unclosed", {"t", "", "", "", ""}},
        {"[][][][]", {}},
    };
    for (const auto& [line, values] : cases)
        EXPECT_EQ(DataAnalyseController::GetClientLogValues(line), values) << line;
}

}  // namespace
}  // namespace ember
