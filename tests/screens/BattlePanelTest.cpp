/*
 * Plays the battle screen from the start to the arrival and checks what its panel shows. Open
 * builds a level, lets it settle and fills root, panel and level, so it comes first in each test.
 * Many tests then call the panel's own handlers, such as OnClickStart or OnPlayerAchieved, to
 * reach a state directly, and let game time pass with RunSeconds. Several limits of time or
 * distance are tested with a value on either side.
 */
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/Player.h"
#include "platform/content/Resources.h"
#include "platform/services/Calendar.h"
#include "platform/services/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/home/HomeAdButton.h"
#include "screens/home/LevelStep.h"
#include "screens/home/StartFatterBtn.h"
#include "screens/hud/BattleAttackBtn.h"
#include "screens/hud/BattleUIWidgetInfoController.h"
#include "screens/hud/LevelProgress.h"
#include "screens/hud/MBattleMainUI.h"
#include "screens/hud/MBattleUIViewController.h"
#include "screens/hud/NumShowToast.h"
#include "support/Finger.h"
#include "support/WorldTest.h"
#include "ui/controls/JoyPad.h"
#include "ui/labels/SpriteNum.h"

namespace ember {
namespace {

/// The real panel, over an endless floor.
class BattlePanel : public WorldTest {
protected:
    // Puts the floor and an optional piece of track under Battle/Logic. The floor box is 2 high
    // with its middle at -1, so its surface is at y = 0. An empty track leaves a trailing comma in
    // the list, which YAML allows. The wait gives the panel time to appear.
    void Open(int number = 1, const std::string& track = "") {
        const std::string floor = "{layer: Ground, BoxCollider: {center: [0, -1, 0], size: [40, 2, 400]}}";
        root = Spawn(Format("{{use: Level/Base, set: {{Battle/MBattleController.level: {}, "
                            "Battle/Logic: {{children: [{}, {}]}}}}}}",
                            number, floor, track));
        RunSeconds(0.6f);
        panel = root->GetInChildren<MBattleMainUI>();
        level = panel->MBattleController();
    }

    Ref<SceneObject> root;
    Ref<MBattleMainUI> panel;
    Ref<MBattleController> level;
};

TEST_F(BattlePanel, TheStripShowsTheBlockOfFiveWithTheLevelsReachedBright) {
    // The second number is the start of the block of five: level 10 still belongs to 6 to 10,
    // while 11 begins the next.
    for (const auto& [number, first] : {std::pair(1, 1), {5, 1}, {8, 6}, {10, 6}, {11, 11}}) {
        Open(number);
        int shown = first;
        for (const Ref<LevelStepItem>& item : panel->levelStep->items) {
            EXPECT_EQ(item->levelText->text(), std::to_string(shown));
            EXPECT_EQ(item->bg->color().b == item->brightColor.b, shown <= number) << shown;
            EXPECT_EQ(item->transform().localScale() != Vec3(1), shown == number) << shown;
            ++shown;
        }
        Destroy(root);
        RunFrames();
    }
}

TEST_F(BattlePanel, ATapLeavesNoStartPendingButAFlickStarts) {
    Open();
    const Vec2 middle = Finger::CenterOf("StartArea");
    Finger finger;
    finger.Tap(middle);
    // Presses the shop button and slides onto the start area; a start left pending by the tap
    // would be set off here.
    finger.Press(Finger::CenterOf("ShopButton"));
    finger.MoveTo(middle + Vec2(0, 200));
    finger.Release();
    EXPECT_FALSE(level->GameStarted());

    finger.Press(middle);
    finger.MoveTo(middle + Vec2(9, 0));
    EXPECT_FALSE(level->GameStarted());
    // Move and release arrive with no frame between them, and 11 pixels, just past the limit that
    // 9 stayed below, must still start the run.
    InputFeed::PointerMove(middle + Vec2(11, 0));
    InputFeed::PointerUp(middle + Vec2(11, 0));
    RunFrames();
    EXPECT_TRUE(level->GameStarted());
}

TEST_F(BattlePanel, ARestingFingerDoesNotStartTheRunUnderADialog) {
    Open();
    const Vec2 middle = Finger::CenterOf("StartArea");
    Finger thumb(0);
    thumb.Press(middle);
    // The dialog opens while the thumb is already down, so the move that follows belongs to a
    // press made before it.
    Instantiate(Resources::Require<SceneObject>("Shared/UI/Dimmer"), panel->transform());
    thumb.MoveTo(middle + Vec2(100, 0), 5);
    thumb.Release();
    EXPECT_FALSE(level->GameStarted());
}

TEST_F(BattlePanel, TheBarFollowsTheRunAndLeavesOnArrival) {
    Open(1, "{use: Track/LevelEnd, at: [0, 0, 24]}");
    panel->OnClickStart();
    const LevelProgress& bar = *panel->GetInChildren<LevelProgress>();
    ASSERT_TRUE(RunUntil([&] { return level->me()->transform().position().z >= 10; }));
    // Half is expected at z = 10 although the end piece stands at 24, so the bar is not the plain
    // ratio of the two, which would be 0.42.
    EXPECT_NEAR(bar.levelProgress->value(), 0.5f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return level->me()->joystick; }));
    RunSeconds(3);
    EXPECT_FALSE(bar.object().activeInHierarchy());
}

TEST_F(BattlePanel, TheTimerShowsOnlyWithATimeLimit) {
    Open();
    panel->OnClickStart();
    EXPECT_FALSE(panel->gameTimeText->object().activeInHierarchy());

    SetActive(panel->gameTimeText, true);
    level->limitTime = 30;
    // Init is called again so that the panel takes up the limit just set.
    panel->Init(level);
    EXPECT_EQ(panel->gameTimeText->num(), 30);
    RunSeconds(3);
    EXPECT_NEAR(panel->gameTimeText->num(), level->timeLeft(), 1);
    EXPECT_LT(panel->gameTimeText->num(), 29);
}

TEST_F(BattlePanel, OnArrivalTheJoystickRestsAMomentAndItsHintGoesWithTheFirstMove) {
    Open();
    panel->OnClickStart();
    Player& player = *level->me();
    player.joystick = true;
    player.StopMove();
    panel->OnPlayerAchieved();

    Finger finger;
    finger.Press({270, 300});
    finger.MoveTo({400, 300});
    // After arrival, input is held back for longer than these 1.2 seconds. The finger is not
    // lifted, so the player must then move without a new touch.
    RunSeconds(1.2f);
    EXPECT_NEAR(player.transform().position().x, 0, 0.01f);
    EXPECT_TRUE(panel->joystickTipsUI->activeInHierarchy());
    RunSeconds(1);
    EXPECT_GT(player.transform().position().x, 1);
    EXPECT_FALSE(panel->joystickTipsUI->activeInHierarchy());
}

TEST_F(BattlePanel, ARebuiltPanelDoesNotOfferTheBoostAgain) {
    Open();
    panel->GetInChildren<StartFatterBtn>()->DoFatter();
    root->GetInChildren<MBattleUIViewController>()->OnViewDelete();
    root->Get<MBattleSceneController>()->ShowBattleUI();
    RunFrames(2);
    EXPECT_TRUE(root->GetInChildren<MBattleMainUI>());
    // The boost was taken before the rebuild, so that fact has to outlive the deleted panel.
    EXPECT_FALSE(root->GetInChildren<StartFatterBtn>());
}

TEST_F(BattlePanel, AStoredAdTimeThatIsNoNumberCountsAsNever) {
    Open();
    Calendar::Set(1000);
    const HomeAdButton& button = *panel->GetInChildren<HomeAdButton>();
    // Time left is the stored time + 21600 - now: 899.5 + 21600 - 1000 = 21499.5. A stored 2000
    // lies ahead of the clock and gives 22600. 900x is refused whole, not read as 900, and -5
    // counts as never instead of giving 20595.
    const std::pair<const char*, double> cases[] = {{"", 0},    {"soon", 0},        {"900x", 0},
                                                    {"nan", 0}, {"inf", 0},         {"1e999", 0},
                                                    {"-5", 0},  {"899.5", 21499.5}, {"2000", 22600}};
    for (const auto& [stored, left] : cases) {
        Prefs::SetString(HomeAdButton::AdTimeKey, stored);
        EXPECT_EQ(button.timeLeft(), left) << stored;
    }
}

TEST_F(BattlePanel, TheAttackButtonAnswersATapAndNotAHold) {
    Open();
    panel->OnClickStart();
    panel->OnTriggerBoss();
    EXPECT_FALSE(panel->joyPad->object().activeInHierarchy());
    int attacks = 0;
    panel->battleAttackBtn->onClick = [&] { ++attacks; };
    Finger finger;
    // 0.1 seconds is a tap and 0.2 already a hold, so the second round adds nothing and the count
    // stays at 1.
    for (const float held : {0.1f, 0.2f}) {
        finger.Press(Finger::CenterOf("Attack"));
        RunSeconds(held);
        finger.Release();
        RunFrames(3);
        EXPECT_EQ(attacks, 1) << held;
    }
}

TEST_F(BattlePanel, AFloatingNumberRisesFromItsObjectAndIsGoneInASecond) {
    Open();
    const Ref<Transform> runner = level->me()->transform();
    // The third argument shifts the number from the runner's place on screen and the fifth is how
    // far it travels: this one rises by 200, while the next stays 50 to the right.
    const Ref<NumInfoUi> loss = panel->AddNumInfo(-12, runner, Vec3(0), true, {0, 200, 0}, true);
    const Ref<NumInfoUi> none = panel->AddNumInfo(0, runner, {50, 0, 0}, false, Vec3(0), true);
    EXPECT_EQ(loss->numText->text(), "- 12");
    EXPECT_EQ(loss->numText->color(), loss->minusColor);
    EXPECT_EQ(none->numText->text(), "+ 0");

    RunSeconds(0.95f);
    const Vec2 onScreen = panel->WorldPosToUICameraPos(runner->position(), Vec3(0));
    EXPECT_LT(Distance(Vec2(loss->transform().position()), onScreen + Vec2(0, 200)), 5);
    EXPECT_LT(Distance(Vec2(none->transform().position()), onScreen + Vec2(50, 0)), 1);
    // This makes 1.1 seconds in all, by when both objects are gone and their Refs test false.
    RunSeconds(0.15f);
    EXPECT_FALSE(loss || none);
}

TEST_F(BattlePanel, ACharacterHasOneLabelUntilItIsHidden) {
    Open();
    const auto show = [&] {
        // Hands world positions through unchanged, so the label can be compared with the player
        // directly; the 1 expected below comes from kUp.
        const auto toUI = [](const Vec3& position, const Vec3&) { return position; };
        return panel->mBattleUiWidgetInfoCtrl()->ShowPlayerInfo(*level->me(), 7.89f, toUI, kUp);
    };
    const Ref<PlayerInfo> label = show();
    EXPECT_EQ(show(), label);
    RunFrames();
    EXPECT_NEAR(label->transform().position().y, level->me()->transform().position().y + 1, 0.01f);
    panel->HidePlayerInfo(*level->me());
    EXPECT_FALSE(label);
}

TEST_F(BattlePanel, QuickGainsAddUpInOneToastAndALaterOneStartsAfresh) {
    Open();
    NumShowToast& toast = *panel->addNumToast;
    toast.object().SetActive(true);
    for (const char* expected : {"+ 5", "+ 10", "+ 15"}) {
        RunSeconds(0.5f);
        toast.Show(5);
        EXPECT_EQ(toast.numText->text(), expected);
    }
    // 0.9 seconds is too long a gap to add up, so the 15 is dropped and the text starts from 7.
    // The minus sign is not shown.
    RunSeconds(0.9f);
    toast.Show(-7);
    RunSeconds(0.6f);
    EXPECT_EQ(toast.numText->text(), "+ 7");
    // 1.5 seconds have passed since the last gain of 5, but only 0.6 since the 7: the earlier
    // toast's fade must not run on into the new one.
    EXPECT_EQ(toast.numText->alpha(), 1);
    RunSeconds(0.8f);
    EXPECT_EQ(toast.numText->alpha(), 0);
}

}  // namespace
}  // namespace ember
