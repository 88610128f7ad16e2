/*
 * Tests the yard behind the track: battlefields and rounds, smelters with their gold, iron, pads
 * and upgrades, and the ladder and entry that end a run. Most tests set preferences, open the
 * area, and either arrive by playing the run or place the player by hand. Melt held by the player
 * is the common currency, so many checks follow it from gold bars into pads and prices. Two small
 * tests at the end run a mover and a pipe without the area.
 */
#include "level/LevelTest.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "levelend/economy/GameUpgradeData.h"
#include "levelend/economy/GoldItemsCtrl.h"
#include "levelend/economy/IronAreaManager.h"
#include "levelend/economy/IronItem.h"
#include "levelend/economy/PipeAnim.h"
#include "levelend/economy/Smelter.h"
#include "levelend/economy/UpgradeHouse.h"
#include "levelend/economy/UpgradeUI.h"
#include "levelend/economy/Widget.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "levelend/yard/LevelEndWall.h"
#include "levelend/yard/MovePathObj.h"
#include "levelend/yard/Round.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

// Holds the first smelter and its output, which OpenArea fetches anew. A test that opens the area
// repeatedly must close it in between.
class YardTest : public LevelTest {
protected:
    void OpenArea() {
        Open("{use: Track/LevelEnd, at: [0, 0, 2]}");
        area = level->levelEndCtrl();
        smelter = area->smelters().front();
        output = smelter->goldItemsCtrl;
    }

    /// Until the player stands at the first smelter with its carts.
    void Arrive() {
        OpenArea();
        level->GameStart();
        // The scale reaches 0 once the nail has been melted down, which marks the end of the run.
        ASSERT_TRUE(RunUntil([&] { return player->curScale() == 0; }));
        RunSeconds(2);
    }

    void StandAt(const Vec3& place) {
        player->transform().setPosition(place);
        // Three frames let the physics notice the new place, so the triggers there have fired when
        // this returns.
        RunFrames(3);
    }
    // A spot away from the pads and carts. Going there first makes the next StandAt a fresh entry.
    void StandAside() { StandAt({0, 0, 16}); }

    Ref<LevelEndCtrl> area;
    Ref<Smelter> smelter;
    Ref<GoldItemsCtrl> output;
};

TEST_F(YardTest, AStoredBattlefieldIndexIsWrappedFromEitherSide) {
    // There are three battlefields, so 5 becomes 2, -1 becomes 2 and -3 becomes 0.
    for (const auto& [stored, shown] : {std::pair{5, 2}, {-1, 2}, {-3, 0}, {1, 1}}) {
        LevelEndCtrl::setBattleFieldIndex(stored);
        OpenArea();
        // Here the wrapped number is what the getter returns after opening, in contrast to the
        // giant index, which keeps its stored value.
        EXPECT_EQ(LevelEndCtrl::battleFieldIndex(), shown) << stored;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(area->battleFields[i]->activeSelf(), i == shown) << stored;
        Close();
    }
}

TEST_F(YardTest, AnAreaWithNoBattlefieldIsAContentError) {
    EXPECT_THROW(Spawn("{use: Track/LevelEnd, LevelEndCtrl: {battleFields: []}}"), ContentError);
}

TEST_F(YardTest, TheLastRoundWinsOnceAndWipesGiantsAndGold) {
    OpenArea();
    const std::vector<std::string> wiped{"GiantSize_3", "GiantPart_Installed_3_2", "GiantPart_3_8",
                                         "Smelter_Gen_Gold_2"};
    for (const std::string& key : wiped)
        Prefs::SetInt(key, 8);
    // Less than the pad's price, so this melt is an unfinished payment and must outlast the wipe.
    Prefs::SetInt("GiantPart_3_4", 2);
    const Ref<Round> round = Make<Round>();

    // The round before the last must neither win nor wipe anything.
    round->roundId = area->maxRound - 1;
    area->OnRoundClear(*round);
    EXPECT_FALSE(level->win);
    EXPECT_TRUE(Prefs::HasKey(wiped.front()));

    round->roundId = area->maxRound;
    area->OnRoundClear(*round);
    // A repeated call for the same round must not advance the indices or count the event again.
    area->OnRoundClear(*round);
    EXPECT_TRUE(level->win);
    EXPECT_EQ(LevelEndCtrl::giantIndex(), 1);
    EXPECT_EQ(LevelEndCtrl::battleFieldIndex(), 1);
    EXPECT_EQ(Analytics::Count("RoundClear1_Level1_Map1"), 1);
    for (const std::string& key : wiped)
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetInt("GiantPart_3_4"), 2) << "a pad that was not paid in full keeps its melt";
}

TEST_F(YardTest, StoredBarsBeyondTheSlotsMoveUpWhenTheOthersAreCollected) {
    Prefs::SetInt("Smelter_Gen_Gold_1", 40);
    Arrive();
    const int slots = output->maxCount();
    ASSERT_LT(slots, 40);
    EXPECT_TRUE(output->fullGoldSign->activeSelf());

    StandAt(output->transform().position());
    // The bars in the slots are collected first. The rest of the 40 then move into the freed
    // slots, where they all fit, so the sign for a full output goes out.
    EXPECT_EQ(player->curMeltValue(), slots);
    EXPECT_EQ(output->GenedItems(), 40 - slots);
    EXPECT_EQ(std::ssize(output->items()), 40 - slots);
    EXPECT_FALSE(output->fullGoldSign->activeSelf());

    // The player has not moved, so the second batch is collected without a new entry.
    RunSeconds(1.1f);
    EXPECT_EQ(player->curMeltValue(), 40);
    EXPECT_EQ(output->GenedItems(), 0);
}

TEST_F(YardTest, APaidSmelterComesBackWithItsGoldInItsSlots) {
    Prefs::SetInt("Smelter_2", 8);
    Prefs::SetInt("Smelter_Gen_Gold_2", 3);
    Arrive();
    const Smelter& second = *area->smelters().back();
    // A paid smelter is unlocked and visible on opening, and its pad is hidden.
    EXPECT_TRUE(second.unlock && second.object().activeSelf() && !second.unlockWidget->object().activeSelf());
    const GoldItemsCtrl& gold = *second.goldItemsCtrl;
    ASSERT_EQ(gold.items().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Restored bars must lie in their slots at full size straight away, not at the start of a
        // slide.
        EXPECT_TRUE(Near(gold.items()[i]->transform().localPosition(), gold.GetItemPos(i)));
        EXPECT_TRUE(Near(gold.items()[i]->transform().localScale(), Vec3(1)));
    }
}

TEST_F(YardTest, TheCartsBarsStayStackedFromTheBottom) {
    Arrive();
    // Raises the speed so that eight bars are made within the time limit below.
    Prefs::SetInt("Key_SmelterSpeed", 10);
    output->MeltVolume(8);
    ASSERT_TRUE(RunUntil([&] { return output->items().size() == 8; }, 20));
    StandAt(output->transform().position());  // The last bar is still sliding.
    RunSeconds(0.25f);
    // Spends 5 of the 8 bars around the time the last one settles. The 3 that stay must end up in
    // positions 0 to 2, with no gap and none left hanging where it was.
    player->UseMelt(5, Vec3(0));
    RunSeconds(1);

    const auto bars = level->GetAllInChildren<GoldItem>();
    ASSERT_EQ(bars.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(bars[i]->transform().localPosition(), output->GetItemPos(i)));
}

TEST_F(YardTest, IronMakesHalfAsManyBarsAndTheFillDrainsToZero) {
    Arrive();
    StandAside();
    const auto ore = area->GetAllInChildren<IronItem>();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(player->GetItem(*ore[i]));
    // The first piece is already being carried, so it cannot be taken again.
    EXPECT_FALSE(player->GetItem(*ore[0]));

    StandAt(area->playerBeginPos->position());
    EXPECT_EQ(smelter->valueText->text(), "7/30");
    RunSeconds(3);
    // Seven pieces make 7 / 2 = 3 bars, rounded down. Bars waiting and bars made are added, since
    // some may still be in production.
    EXPECT_EQ(output->toGenCount() + output->GenedItems(), 3);
    // The odd seventh piece yields no bar, but the fill still drains to zero and the piece itself
    // is used up.
    EXPECT_EQ(smelter->valueText->text(), "0/30");
    EXPECT_FALSE(ore[6]);
}

TEST_F(YardTest, AFieldRefillsAgainWhenOnlyRefilledPiecesAreTaken) {
    Arrive();
    // Lifts the carrying limit, so that a whole field can be taken at one go.
    player->maxItemsCount = 1000;
    const Ref<IronAreaManager> field = area->GetInChildren<IronAreaManager>();
    const std::size_t count = field->items.size();
    for (int harvest = 0; harvest < 3; ++harvest) {
        // Walks over a copy, because the touch removes the piece from the very list being read.
        for (const Ref<IronItem>& piece : std::vector(field->items))
            piece->object().SendTouch(ContactPhase::Begin, *player->meltHandCart->Get<Collider>());
        EXPECT_TRUE(field->items.empty());
        // From the second harvest on, the pieces taken are all refilled ones, and they must start
        // the refill just as the first ones did.
        RunSeconds(15);
        EXPECT_EQ(field->GetAllInChildren<IronItem>().size(), count);
    }
}

TEST_F(YardTest, APadTakesOnePourInTwoSeconds) {
    Arrive();
    const Ref<SmelterUnlcokWidget> pad = area->smelters().back()->unlockWidget;
    // Leaves the pad, sets the melt and steps on again, then returns what is left after that
    // entry.
    const auto stepOn = [&](int melt) {
        StandAside();
        player->setCurMeltValue(melt);
        StandAt(pad->transform().position());
        return player->curMeltValue();
    };
    stepOn(0);
    EXPECT_EQ(stepOn(3), 0) << "coming with nothing starts no wait";
    // The pour of 3 started the wait, so a second visit within it takes nothing.
    EXPECT_EQ(stepOn(30), 30);
    RunSeconds(2);
    // The pad costs 8 and has 3, so it takes 5 of the 30 and leaves 25, which is 33 - 8.
    EXPECT_EQ(stepOn(30), 33 - pad->maxValue);
    RunFrames(6);
    EXPECT_EQ(pad->widgetInfo->numText->text(), "8/8\nMAX");
}

TEST_F(YardTest, TheTopLevelOfAnUpgradeIsNotSoldAgain) {
    // One level below the top, so a single purchase is left to make.
    Prefs::SetInt("Key_MoveSpeed", 9);
    Arrive();
    EXPECT_EQ(player->curMoveSpeed(), 10.5f);
    player->setCurMeltValue(500);
    const Ref<UpgradeUI> panel = area->GetInChildren<UpgradeHouse>()->upgradeUI;
    SetActive(panel, true);
    EXPECT_EQ(panel->moveSpeedPriceText->text(), "130 KG");
    EXPECT_FALSE(panel->moveSpeedMask->activeSelf());

    panel->OnClickUpgradeMoveSpeed();
    // The second click finds the top level and must cost nothing: 500 - 130 = 370.
    panel->OnClickUpgradeMoveSpeed();
    EXPECT_EQ(player->curMeltValue(), 370);
    EXPECT_EQ(player->curMoveSpeed(), 11);
    EXPECT_EQ(panel->moveSpeedPriceText->text(), "MAX");
    EXPECT_TRUE(panel->moveSpeedMask->activeSelf());
    // Buying speed leaves the other upgrade untouched.
    EXPECT_EQ(GameUpgradeData::instance().capacityLevel(), 0);
}

TEST_F(YardTest, TheLadderPaysEveryNailFromTheLightestToTheHeaviest) {
    struct Case {
        float radius, length;
        int multi;
    };
    // The second and third nails differ by 0.1 in length and fall on either side of a step, from 4
    // to 5.
    for (const Case& nail : {Case{0.3f, 0.3f, 1}, {1.5f, 1.9f, 4}, {1.5f, 2, 5}, {5, 0.3f, 3}, {5, 5, 10}}) {
        OpenArea();
        SetNail(nail.radius, nail.length);
        // At this x the player runs onto the ladder and not into the smelter.
        StandAt({5.5f, 0, 6});
        level->GameStart();
        ASSERT_TRUE(RunUntil([&] { return level->win; }, 20)) << nail.multi;
        EXPECT_EQ(player->multi(), nail.multi);
        // The sum is 4 + 8 + ... + 4 x multi. For a multi of 4 that is 40, and for 5 it is 60.
        EXPECT_EQ(player->score, 2 * nail.multi * (nail.multi + 1)) << "every coin up to the wall that held";
        EXPECT_EQ(area->GetInChildren<LevelEndWall>()->valueText->text(), "25KG");
        Close();
    }
}

TEST_F(YardTest, TheWidestNailReachesTheSmelterFromEitherEdgeOfTheLane) {
    // Near the two edges of the lane. At 3.9 the player is still bound for the smelter, while 5.5
    // leads to the ladder.
    for (const float x : {-3.1f, 3.9f}) {
        OpenArea();
        SetNail(5, 5);
        StandAt({x, 0, 6});
        level->GameStart();
        RunSeconds(4);
        EXPECT_FALSE(level->win) << x;
        // Scale 0 and no win mean that the nail was melted, and the player must then stand at the
        // smelter's starting place.
        EXPECT_EQ(player->curScale(), 0) << x;
        EXPECT_TRUE(Near(position(), area->playerBeginPos->position(), 0.3f)) << x;
        Close();
    }
}

TEST_F(YardTest, ASwordServesLikeTheNailOnTheLadderAndInTheSmelter) {
    for (const bool ladder : {true, false}) {
        OpenArea();
        SetNail(2, 2);
        player->weaponCtrl()->UseWeapon(WeaponType::Weapon_Sword);
        StandAt({ladder ? 5.5f : 2, 0, 6});
        level->GameStart();
        RunSeconds(8);
        // On the ladder a sword from a 2 by 2 nail reaches 5. In the smelter no multiplier is set,
        // so it stays -1.
        EXPECT_EQ(player->multi(), ladder ? 5 : -1);
        EXPECT_EQ(player->useWeapon(), ladder);
        // The smelter turns the weapon into 8 bars and takes it away, while the ladder makes no
        // bars and leaves it in hand.
        EXPECT_EQ(output->toGenCount() + output->GenedItems(), ladder ? 0 : 8);
        Close();
    }
}

TEST_F(YardTest, AMoverLoopsItsPointsAndFacesItsWay) {
    // The points are 2 units apart and the speed is 2, so a leg takes one second. The checks at
    // 0.5, 1.3 and 2.1 seconds fall in the first, second and third legs.
    const Ref<SceneObject> mover = Spawn("{MovePathObj: {pointsParent: Points, moveSpeed: 2}, children: [{name: "
                                         "Points, children: [{at: [2, 0, 0]}, {}]}]}");
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(mover->transform().forward(), kRight));
    RunSeconds(0.8f);
    EXPECT_TRUE(Near(mover->transform().forward(), -kRight));
    RunSeconds(0.8f);
    EXPECT_TRUE(Near(mover->transform().forward(), kRight));
}

TEST_F(YardTest, APipeSwingsOneJointAfterTheOther) {
    // Both joints take their bent pose from the same child, turned 90 degrees, so a finished joint
    // points right instead of forward.
    const Ref<PipeAnim> pipe = Spawn(R"(
PipeAnim: {rotateTrans1: A, rotateTrans2: B, rotateTrans1OnRot: Bent, rotateTrans2OnRot: Bent, rotateTrans1OffRot: ., rotateTrans2OffRot: .}
children: [{name: A}, {name: B}, {name: Bent, turn: [0, 90, 0]}])")
                                   ->Get<PipeAnim>();
    RunFrames();
    int ends = 0;
    pipe->ConnectToSmelterAnim([&] { ++ends; });
    RunSeconds(0.38f);
    EXPECT_TRUE(Near(pipe->rotateTrans1->forward(), kRight, 0.05f));
    // The first joint has all but arrived while the second has not started, which shows that they
    // do not swing together.
    EXPECT_TRUE(Near(pipe->rotateTrans2->forward(), kForward));
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(pipe->rotateTrans2->forward(), kRight));
    // The callback comes once for the whole movement, not once for each joint.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace ember
