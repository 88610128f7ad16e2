/*
 * Loads YAML written by the tests into small component and asset types, then checks references,
 * overrides, copies, repeats, shared assets and error messages. The types declare their fields in
 * Describe, and the texts use those names. The fixture writes a template of two lamps that refer
 * to each other, and many tests spawn or alter it. The settings test at the end lays a user's file
 * over the game's own.
 */
#include "platform/content/Settings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::HasSubstr;

enum class Mood { Calm, Wild = 4 };
// The value has to be repeated here to match the enum, as Wild does not follow directly on Calm.
CONTENT_ENUM(Mood, Calm, Wild = 4);

struct Paint {
    Color color;
    Curve fade;

    static void Describe(Fields<Paint>& fields) {
        fields.Add("color", &Paint::color);
        fields.Add("fade", &Paint::fade);
    }
};

// Covers the kinds of field a text can fill: number, enum, asset, list of references, reference to
// a component and an event bound to a handler.
class Lamp : public Component {
public:
    int power = 1;
    Mood mood = Mood::Calm;
    Asset<Paint> paint;
    std::vector<Ref<Transform>> points;
    Ref<Lamp> partner;
    BoundEvent<> onLit;

    void Boost(int amount) { power += amount; }

    static void Describe(Fields<Lamp>& fields) {
        fields.Add("power", &Lamp::power);
        fields.Add("mood", &Lamp::mood);
        fields.Add("paint", &Lamp::paint);
        fields.Add("points", &Lamp::points);
        fields.Add("partner", &Lamp::partner);
        fields.Add("onLit", &Lamp::onLit);
        fields.Handler("Boost", &Lamp::Boost);
    }
};
REGISTER_COMPONENT(Lamp);

class StreetLamp : public Lamp {
public:
    Ref<Transform> post;

    static void Describe(Fields<StreetLamp>& fields) {
        // Takes over Lamp's fields, so a text may set power on a StreetLamp too. The required post
        // makes loading fail when it is left out.
        fields.Inherit<Lamp>();
        fields.Require("post", &StreetLamp::post);
    }
};
REGISTER_COMPONENT(StreetLamp);

class Content : public WorldTest {
protected:
    Content() {
        // Left's references reach its sibling, its own child and its parent. Both lamps have a
        // child named Tip, so the plain name is unique within a lamp but ambiguous from outside
        // the pair.
        WriteAsset("物件/Lamp Pair.yaml", R"(
layer: Widget
children:
  - {name: Left, Lamp: {partner: Right, onLit: Right/Lamp.Boost(10), points: [Tip, ..]}, children: [{name: Tip}]}
  - {name: Right, layer: Block, Lamp: {power: 2}, children: [{name: Tip}]})");
    }

    static Ref<Lamp> LampAt(Ref<SceneObject> root, std::string_view path) {
        return root->transform().Find(path)->Get<Lamp>();
    }
};

TEST_F(Content, OverridesReachIntoAUsedTemplateAndLeaveItAlone) {
    // The overrides use three forms: a field of a component, a value of an object, and a nested
    // map that is merged. The merge keeps Right's power of 2 while adding a mood and a child.
    const Ref<SceneObject> changed = Spawn(R"(
use: 物件/Lamp Pair
set:
  Left/Lamp.mood: Wild
  Left.at: [1, 2, 3]
  Right: {Lamp: {mood: Wild}, children: [{name: Extra}]})");
    EXPECT_EQ(LampAt(changed, "Left")->mood, Mood::Wild);
    EXPECT_TRUE(Near(LampAt(changed, "Left")->transform().position(), {1, 2, 3}));
    EXPECT_EQ(LampAt(changed, "Right")->power, 2);
    EXPECT_EQ(changed->transform().Find("Left/Tip")->object().layer(), Layers::Index("Widget"));
    // A new child takes the layer of its parent Right, not the Widget of the root.
    EXPECT_EQ(changed->transform().Find("Right/Extra")->object().layer(), Layers::Index("Block"));
    // A fresh spawn still has the old mood, so the overrides did not write into the template.
    EXPECT_EQ(LampAt(Spawn("use: 物件/Lamp Pair"), "Left")->mood, Mood::Calm);
}

TEST_F(Content, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    const Ref<SceneObject> pair = Spawn("use: 物件/Lamp Pair");
    LampAt(pair, "Right")->power = 5;
    const Ref<SceneObject> copy = Instantiate(pair);
    LampAt(copy, "Left")->onLit.Raise();
    // Raising the copied event adds 10 to the copied Right, 5 + 10 = 15, and the original stays at
    // 5.
    EXPECT_EQ(LampAt(copy, "Left")->partner->power, 15);
    EXPECT_EQ(LampAt(pair, "Right")->power, 5);

    // Copying a component copies its object with the children. Tip lies inside and is redirected
    // to the new child, while the parent lies outside and stays the original one.
    const Ref<Lamp> left = Instantiate(LampAt(pair, "Left"));
    EXPECT_EQ(left->points[0], left->transform().Find("Tip"));
    EXPECT_EQ(left->points[1], Ref(pair->transform()));
}

TEST_F(Content, RepeatsMakeRowsGridsAndRings) {
    const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: Row#, at: [1, 0, 0], repeat: {count: 3, step: [0, 0, 2]}}
  - {name: Brick#, repeat: {grid: [3, 2, 1], step: [1, 0.5, 0], stagger: [0.5, 0, 0]}}
  - {name: Spoke#, at: [0, 0, 2], repeat: {count: 4, turn: [0, 90, 0]}})");
    // Three rows, 3 * 2 bricks and four spokes make 13.
    EXPECT_EQ(root->transform().children().size(), 13u);
    EXPECT_TRUE(Near(root->transform().Find("Row3")->position(), {1, 0, 4}));
    // The sixth brick is the third of the second row: x = 2 * 1 + 0.5 for the stagger, y = 0.5.
    // The second spoke is (0, 0, 2) turned by 90 degrees about y.
    EXPECT_TRUE(Near(root->transform().Find("Brick6")->position(), {2.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(root->transform().Find("Spoke2")->position(), {2, 0, 0}));
}

TEST_F(Content, AnAssetBuildsOnAnotherAndIsShared) {
    WriteAsset("Paints/Warm.yaml", "{type: Paint, color: FF0000, fade: [[0, 0], [1, 4], [2, 4]]}");
    const Ref<SceneObject> root =
        Spawn("children: [{name: L#, repeat: {count: 2}, Lamp: {paint: {use: Paints/Warm, color: white/0.5}}}]");
    // Both repeated lamps hold the same asset object, although it was written inline. It overrides
    // the colour and takes the fade from Warm, which itself stays red.
    const Asset<Paint> paint = LampAt(root, "L1")->paint;
    EXPECT_EQ(paint, LampAt(root, "L2")->paint);
    EXPECT_EQ(paint->color, kWhite.WithAlpha(0.5f));
    EXPECT_FLOAT_EQ(paint->fade.Evaluate(1.5f), 4) << "a smooth curve does not overshoot its keys";
    EXPECT_EQ(Resources::Load<Paint>("Paints/Warm")->color, Color::FromRgb(0xFF0000));
    // An unknown name gives null from Load, whereas a field that refers to one is a content error.
    EXPECT_EQ(Resources::Load<Paint>("Paints/Cold"), nullptr);
}

TEST_F(Content, AMistakeNamesItsFileItsLineAndTheNearestName) {
    WriteAsset("Loop.yaml", "children: [{use: Loop}]");
    const std::pair<std::string, std::string> cases[] = {
        {"Lampp: {}", "did you mean 'Lamp'?"},
        {"Lamp: {powr: 1}", "did you mean 'power'?"},
        {"Lamp: {power: 1.5}", "expected a whole number"},
        {"Lamp: {mood: Wlid}", "did you mean 'Wild'?"},
        {"Lamp: {paint: {color: gld}}", "did you mean 'gold'?"},
        {"Lamp: {paint: Paints/None}", "unknown Paint"},
        {"Lamp: {onLit: Lamp.Boots}", "did you mean 'Boost'?"},
        {"Lamp: {partner: Tob}", "did you mean 'Top'?"},
        {"Lamp: {partner: Top}", "'Top' has no Lamp"},
        {"use: 物件/Lamp Pair, Lamp: {points: [Tip]}", "could be"},
        {"use: 物件/Lamp Pair, set: {Lef/Lamp.power: 1}", "did you mean 'Left'?"},
        {"use: 物件/Lamp Pai", "did you mean '物件/Lamp Pair'?"},
        {"use: Loop", "uses itself"},
        {"StreetLamp: {power: 3}", "'post' must not be empty"},
        {"layer: Widgt", "did you mean 'Widget'?"},
        {"at: [1, 2]", "expected 3 numbers"},
        {"at: 1, at: 2", "given twice"},
        {"at: [1", "flow"},
    };
    int count = 0;
    for (const auto& [object, message] : cases) {
        const std::string name = "Bad" + std::to_string(++count);
        // The faulty object stands on the third line of the file, which is the line each message
        // must name. Top comes before it as a target for the cases that refer to a partner.
        WriteAsset("Scenes/" + name + ".yaml", "objects:\n  - name: Top\n  - {" + object + "}");
        EXPECT_THAT([&] { Scenes::LoadNow(name); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(name + ".yaml:3"), HasSubstr(message))));
    }
    // Top was valid each time, so an empty world shows that a failed load leaves no half-built
    // scene behind.
    EXPECT_TRUE(World::roots().empty());
}

TEST_F(Content, TheUsersSettingsOverrideWhatTheyCanAndTheRestIsLogged) {
    WriteAsset("settings.yaml", "{platform: Desktop, links: {site: '', help: here}, banner: false}");
    // One entry is usable, the site. The other three are ignored and logged: a list where a text
    // belongs, a number where a flag belongs, and a name the game's settings do not have.
    Files::Write(dataFolder() / "settings.yaml", "{links: {site: there, help: [1]}, banner: 7, baner: true}");
    // The files are read at launch, so they must be written before this.
    Relaunch();
    EXPECT_EQ(Settings::Text("links.site"), "there");
    EXPECT_EQ(Settings::Text("links.help"), "here");
    EXPECT_FALSE(Settings::Flag("banner"));
    EXPECT_EQ(Logged("Ignored in the settings"), 3);
    EXPECT_THROW(Settings::Text("links.other"), ContentError);
}

}  // namespace
}  // namespace ember
