/*
 * Exercises small helpers for logging, text formatting, floats, scene trees, physics, random
 * numbers and sequences, mostly at the edges of their ranges. Tests that need a scene, a log or
 * files use the world fixture, while the sequence tests run without one. Sequences are lazy: Map
 * and Bind only describe the work, and AsList, AsArray or ForEach carries it out, which is why
 * calls are counted and exceptions expected at that point.
 */
#include "core/CommonFunctions.h"
#include "core/FloatExt.h"
#include "core/GameDebug.h"
#include "core/IEnumerableExt.h"
#include "core/RealRandom.h"
#include "core/ScreenshotHelper.h"
#include "platform/physics/Physics.h"
#include "platform/services/Random.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace ember {
namespace {

using namespace CommonFunctions;
using namespace IEnumerableExt;
using testing::ElementsAre;
using Utilities = WorldTest;

TEST_F(Utilities, OnlyErrorsAndExceptionsAreLogged) {
    GameDebug::Log("said");
    GameDebug::LogShowy("said");
    GameDebug::LogNotes("said");
    EXPECT_EQ(Logged("said"), 0);
    GameDebug::LogError("said", "battle");
    GameDebug::LogException(std::runtime_error("thrown"));
    EXPECT_EQ(Logged("said"), 1);
    // The second argument of LogError does not reach the logged text.
    EXPECT_EQ(Logged("battle"), 0);
    EXPECT_EQ(Logged("thrown\n  at "), 1);
}

TEST_F(Utilities, CollectionsReadAsText) {
    EXPECT_EQ(GameDebug::GetListStr(std::vector{1, 2, 3}), "[1, 2, 3, ]");
    // With the flag set each item ends in a line break instead of a comma, and an empty reference
    // is written as null.
    EXPECT_EQ(GameDebug::GetArrStr(std::vector<Ref<SceneObject>>{{}, SceneObject::Create("A")}, true), "[null\nA\n]");
    EXPECT_EQ(GameDebug::GetArrStr(std::vector<std::vector<float>>{{1.5f, 2}}), "1.5,2,\n");
    EXPECT_EQ(GameDebug::GetDictStr(std::map<std::string, int>{{"a", 1}}), "[a:1],");
}

TEST_F(Utilities, TimesAndNamesAreShortened) {
    // Fractions of a second are cut, not rounded.
    EXPECT_EQ(TimeToDHMS(3725.9), "01:02:05");
    EXPECT_EQ(TimeToDHMS(86'399), "23:59:59");
    // 90'061 is 86'400 + 3'600 + 60 + 1, one of each unit; the day appears only from 86'400
    // seconds on.
    EXPECT_EQ(TimeToDHMS(90'061), "1d 01:01:01");
    // Held at the largest int, 2'147'483'647 seconds, as the conversion would otherwise overflow.
    EXPECT_EQ(TimeToDHMS(1e30), "24855d 03:14:07");
    // There is no hour field, so minutes run on past 59.
    EXPECT_EQ(TimeToMS(6000), "100:00");
    EXPECT_EQ(TimeToMS(-5), "00:-05");
    EXPECT_EQ(GetShowedName("一二三四五六七八九", true), "一二三四五六七八九");
    // Up to nine characters stay whole, while ten are cut to eight plus dots. Length is counted in
    // characters, not bytes, or these names would be cut much earlier.
    EXPECT_EQ(GetShowedName("一二三四五六七八九十", true), "一二三四五六七八...");
    EXPECT_EQ(GetShowedName("0123456789", false), "01234567");
}

TEST_F(Utilities, FloatsAreCutAndComparedWithoutOverflow) {
    // The cut goes toward zero: -123.9 becomes -123 before it is divided by 100 again.
    EXPECT_FLOAT_EQ(FloatRound(-1.239f, 100), -1.23f);
    EXPECT_TRUE(FloatExt::EqualWith(0.1f + 0.2f, 0.3000001f));
    // One decimal is compared after rounding: 1.24 and 1.16 both become 1.2, but 1.26 becomes 1.3.
    EXPECT_TRUE(FloatExt::FloatCompare(1.24f, 1.16f, 1));
    EXPECT_FALSE(FloatExt::FloatCompare(1.24f, 1.26f, 1));
    // Scaling such values to an int would overflow, yet each must equal itself and differ from the
    // very next float.
    for (const float large : {3000.0f, -1e10f, 3e38f}) {
        EXPECT_TRUE(FloatExt::EqualWith(large, large));
        EXPECT_FALSE(FloatExt::EqualWith(large, std::nextafter(large, 0.0f)));
    }
    // The turn is in x and y about the pivot: offset {1, 0} becomes {0, -1}, and z keeps its 5.
    EXPECT_TRUE(Near(ClockwiseRotateAround({2, 1, 5}, {1, 1, 0}, 90), {1, 0, 5}));
}

TEST_F(Utilities, WalksOfTheTreePassOverInactiveObjects) {
    const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: Hidden, active: false, children: [{name: Hand}]}
  - {name: Arm, children: [{name: Hand}]}
  - {name: Hand})");
    Transform& tree = root->transform();
    // Hidden comes first and also has a Hand, but an inactive object is not entered, so its layer
    // stays 0 below as well.
    EXPECT_EQ(FindInChild(tree, "Hand"), tree.Find("Arm/Hand"));
    SetLayerWithChilds(*root, 3);
    EXPECT_EQ(tree.Find("Arm/Hand")->object().layer(), 3);
    EXPECT_EQ(tree.Find("Hidden/Hand")->object().layer(), 0);

    std::vector<Ref<Transform>> list{tree.Find("Arm"), {}, tree.Find("Arm/Hand")};
    // Destroys the listed objects as well as emptying the list: of the three children of the root,
    // Arm is gone. The list also holds an empty reference and a child of Arm, which must do no
    // harm.
    ClearList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tree.children().size(), 2u);
}

TEST_F(Utilities, TheBlockingTestLooksLevelAndOnlyAsFarAsItsTarget) {
    Spawn("{at: [0, 1, 5], BoxCollider: {size: 1}}");
    RaycastHit hit;
    // The heights 30 and -30 are ignored and the ray runs level at y 1. The box is centred at z 5
    // with size 1, so it is hit at 4.5; a target at z 4 ends the ray before it.
    ASSERT_TRUE(CheckBlockWithObj({0, 30, 0}, {0, -30, 9}, hit, LayerMask::All()));
    EXPECT_TRUE(Near(hit.point, {0, 1, 4.5f}, 0.05f));
    EXPECT_FALSE(CheckBlockWithObj({0, 30, 0}, {0, -30, 4}, hit, LayerMask::All()));
}

TEST_F(Utilities, RealRandomStaysInItsRange) {
    Random::Seed(3);
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        seen.insert(RealRandom().Random(-1, 2));
        // The width of this range does not fit in an int; the upper bound must still be excluded.
        EXPECT_LT(RealRandom().Random(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_THROW(RealRandom().Random(2, 2), std::invalid_argument);

    const auto [zeros, ones] = RealRandom::ThreadTest();
    // The sum shows that no draw is lost, and the two counts may differ by 10'000 at most.
    EXPECT_EQ(zeros + ones, 400'000);
    EXPECT_NEAR(zeros, ones, 10'000);
}

TEST_F(Utilities, ScreenshotsTakeTheFirstFreeNumberBesideTheDataFolder) {
    const auto folder = dataFolder().parent_path() / "Screenshots";
    EXPECT_EQ(ScreenshotHelper::NextFile(), folder / "screenshot_1.png");
    Files::Write(folder / "screenshot_1.png", "");
    // Leaves a gap at 2, which is filled before any number above 3 is used.
    Files::Write(folder / "screenshot_3.png", "");
    EXPECT_EQ(ScreenshotHelper::NextFile(), folder / "screenshot_2.png");
}

TEST(Sequences, MapIsLazyCallsOncePerItemAndSkipsNulls) {
    int calls = 0;
    auto halves = Map(std::vector{2, 3, 4}, [&](int number) {
        ++calls;
        return number % 2 == 0 ? std::optional(number / 2) : std::nullopt;
    });
    EXPECT_EQ(calls, 0);
    // The odd 3 maps to nothing and is dropped, though the function was still called for it.
    EXPECT_THAT(AsList(halves), ElementsAre(1, 2));
    EXPECT_EQ(calls, 3);

    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(AsList(none).empty());
    EXPECT_TRUE(AsList(Map(none, std::negate())).empty());
    EXPECT_EQ(ForEach(AllWhere(std::vector{1, 2, 3}, [](int n) { return n > 1; }), [&](int n) { calls += n; }).size(),
              2u);
    // The 3 calls so far plus the items 2 and 3 that ForEach passed on make 8.
    EXPECT_EQ(calls, 8);
}

TEST(Sequences, BindFlattensAndFailsOnlyWhenWalked) {
    using Items = std::vector<std::optional<int>>;
    const Items items{1, std::nullopt, 2, 3};
    const auto expand = [](std::optional<int> n) {
        // Dereferences its item unchecked, so Bind must skip null items first. The item 2 yields
        // no list at all, and the null inside each list is dropped too.
        return *n == 2 ? std::nullopt : std::optional(Items{n, std::nullopt, -*n});
    };
    EXPECT_THAT(AsArray(Bind(items, expand)), ElementsAre(1, -1, 3, -3));

    // Building these sequences must not throw; the error comes when they are walked.
    auto noList = Bind(static_cast<const Items*>(nullptr), expand);
    auto noFunc = Bind(items, std::function<Items(std::optional<int>)>());
    EXPECT_THAT([&] { AsArray(noList); }, testing::ThrowsMessage<std::exception>("Bind null == list"));
    EXPECT_THAT([&] { AsArray(noFunc); }, testing::ThrowsMessage<std::exception>("func null == list"));
}

TEST(Sequences, TheBestItemIsTheFirstAndNeverANaN) {
    using Item = std::pair<char, float>;
    // A comparison with NaN is false, so a NaN taken as the first best could never be beaten. Ties
    // go to the earlier item, hence b and d.
    const std::vector<Item> items{{'a', NAN}, {'b', 2}, {'c', 2}, {'d', -1}, {'e', -1}};
    EXPECT_EQ(GetMax(items, &Item::second)->first, 'b');
    EXPECT_EQ(GetMin(items, &Item::second)->first, 'd');
    EXPECT_FALSE(GetMax(AsEnumerable(items[0]), &Item::second));
    EXPECT_EQ(IndexOf(items, [](const Item& item) { return item.second < 0; }), 3);
    EXPECT_EQ(IndexOf(items, [](const Item& item) { return item.second > 9; }), -1);
}

}  // namespace
}  // namespace ember
