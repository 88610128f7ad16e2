/*
 * Checks the widgets that show numbers and the effects that fit or bake graphics, each on a small
 * scene built from a text description or from components made in code. A test sets a value, runs
 * frames where the widget changes over time, and then reads the neighbouring Text, Slider, Image
 * or mesh. The cases inside a loop share one widget, so their order is part of what is tested.
 */
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/controls/SliderValueChange.h"
#include "ui/effects/BakeMesh.h"
#include "ui/effects/SpriteFitScreen.h"
#include "ui/effects/TextureSheetAnim.h"
#include "ui/labels/NumShow.h"
#include "ui/labels/SpriteNum.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;

class Readout : public WorldTest {};

TEST_F(Readout, NumbersAreCutToTheirDecimals) {
    const auto label = Spawn("{Text: {}, NumShow: {}, active: false}")->Get<NumShow>();
    // Digits past the limit are dropped, not rounded (7.9 gives 7), trailing zeros go (2.5 with
    // two decimals stays 2.5), and -0.5 loses its sign with its fraction. 3e9 lies beyond a 32-bit
    // int. A round of -1 must clear the text that the case before it left.
    const std::tuple<float, int, const char*> cases[] = {{7.9f, 0, "x7g"},          {3.14159f, 2, "x3.14g"},
                                                         {2.5f, 2, "x2.5g"},        {-0.5f, 0, "x0g"},
                                                         {3e9f, 0, "x3000000000g"}, {1, -1, ""}};
    for (const auto& [num, round, text] : cases) {
        label->Init(num, "x", "g", round);
        EXPECT_EQ(label->Get<Text>()->text(), text);
    }
}

TEST_F(Readout, ALabelCountsUpAndEndsOnItsLastNumber) {
    const auto label = Spawn("{MeshText: {}, NumShowMeshText: {}}")->Get<NumShowMeshText>();
    const auto text = label->Get<MeshText>();
    std::vector<float> heard;
    label->onNumUpdate = [&](float num) { heard.push_back(num); };
    label->Init(0);
    label->setNum(3);
    RunSeconds(1);
    // The last number is heard twice, so a listener must bear a repeat of the final value.
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 3));

    label->setNum(63);
    RunFrames(9);
    // Nine frames have covered 20 of the 60 between 3 and 63.
    EXPECT_EQ(text->text(), "23");
    // A lower number shows at once and has to end the count towards 63, or the text would climb
    // again during the next second.
    label->setNum(10);
    EXPECT_EQ(text->text(), "10");
    RunSeconds(1);
    EXPECT_EQ(text->text(), "10");

    // Above 2^24 (16,777,216) neighbouring floats are 2 apart, so 20,000,000 + 1 rounds back to
    // 20,000,000.
    label->Init(20'000'000);
    label->setNum(20'000'010);
    RunSeconds(1);
    EXPECT_EQ(text->text(), "20000010") << "a step of 1 is lost on a float this large";
}

TEST_F(Readout, DigitsStayForANumberOutOfRange) {
    const auto digits = Make<SpriteNum>();
    for (int digit = 0; digit < 10; ++digit)
        digits->numsSprite.push_back(Resources::Require<Texture>("Sprites/Digits/" + std::to_string(digit)));
    digits->decadeImg = Make<Image>();
    digits->unitImg = Make<Image>();
    // The 7 comes first to put 0 and 7 on the images. The other numbers must leave both alone: 123
    // would need a tens digit of 12, and the negative ones have no digit sprites.
    for (const int num : {7, 123, -3, -10}) {
        digits->setNum(num);
        EXPECT_EQ(digits->decadeImg->sprite(), digits->numsSprite[0]);
        EXPECT_EQ(digits->unitImg->sprite(), digits->numsSprite[7]);
    }
    EXPECT_EQ(Logged("decade>= numsSprite.Length   decade:12  unit:3"), 1);
}

TEST_F(Readout, TheLevelBarShowsTheProgressWithinALevel) {
    const auto bar = Spawn("{use: Shared/UI/ProgressBar, SliderValueChange: {upgradeFXPref: res:Shared/UI/RedDot}}")
                         ->Get<SliderValueChange>();
    const auto slider = bar->Get<Slider>();
    // The level bounds are given unsorted and count as 100, 300, 600. A total of 150 is 50 into
    // the 200 between 100 and 300, hence 0.25.
    for (const auto& [total, shown] : {std::pair(0, 0.0f), {50, 0.5f}, {600, 1.0f}, {150, 0.25f}}) {
        bar->Init(total, {600, 100, 300});
        EXPECT_EQ(slider->value(), shown);
        EXPECT_EQ(bar->transform().Find("Fill Area")->object().activeSelf(), shown > 0);
    }
    // A total below the 150 on show leaves the slider where it is.
    bar->OnUpdateValue(100);
    EXPECT_EQ(slider->value(), 0.25f);
    // 450 passes the bound at 300, so the bar restarts from 0 with the effect beside it and climbs
    // to (450 - 300) / 300 = 0.5.
    bar->OnUpdateValue(450);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(bar->transform().Find("RedDot"));
    RunFrames(20);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    RunSeconds(1);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_FALSE(bar->transform().Find("RedDot"));
}

TEST_F(Readout, ASheetLoopsOverItsFrames) {
    const auto sheet =
        Spawn("{Image: {}, ImageSheetAnim: {row: 2, col: 4, AnimBeginIndex: 2, AnimEndIndex: 6, fps: 100}}")
            ->Get<ImageSheetAnim>();
    // The end index is exclusive, so the loop holds frames 2 to 5 and 9 wraps to 5. That is column
    // 1 of the lower row: offset 1/4 across and 0 up.
    sheet->setCurIndex(9);
    EXPECT_EQ(sheet->Get<Image>()->material()->textureOffset, Vec2(0.25f, 0));
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        frames.push_back(sheet->curIndex());
    }
    // One step a frame, although 100 fps is asked for, and 5 is followed by 2.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 2));
    EXPECT_EQ(sheet->renderMat()->textureScale, Vec2(0.25f, 0.5f));
    sheet->setCol(0);
    EXPECT_EQ(sheet->GetOffsetWithIndex(0), Vec2(0, 0.5f));
}

TEST_F(Readout, ASpriteIsScaledForATallScreen) {
    Screen::SetSize(1080, 2400);
    const std::pair<std::string, Vec3> cases[] = {{"originalScale: 2", {2, 2, 1}},
                                                  {"baseOnWidth: 1", {1.25f, 1.25f, 1}},
                                                  {"ClipOne: false", {0.8f, 0.8f, 1}},
                                                  {"fitType: NorEqualProportion", {1, 1.25f, 1}}};
    for (const auto& [fields, scale] : cases)
        EXPECT_TRUE(Near(Spawn("SpriteFitScreen: {" + fields + "}")->transform().localScale(), scale)) << fields;
}

TEST_F(Readout, ABakedMeshKeepsThePoseThatItWasTakenIn) {
    const auto baker = Make<BakeMesh>();
    baker->renderer =
        Instantiate(Resources::Require<SceneObject>("Scene/Battle/Role/1"))->GetInChildren<SkinnedMeshRenderer>();
    const float restHeight = baker->renderer->mesh->bounds().center().y;
    baker->renderer->bones().front()->Translate({0, 5, 0});
    baker->BakeSkin();
    const Asset<Mesh> baked = baker->Get<MeshRenderer>()->mesh;
    // The bone rose by 5, but vertices may hang on other bones too, so the bound asks only for a
    // clear rise.
    EXPECT_GT(baked->bounds().center().y, restHeight + 2);
    EXPECT_EQ(baked->name, baker->renderer->object().name());
}

}  // namespace
}  // namespace ember
