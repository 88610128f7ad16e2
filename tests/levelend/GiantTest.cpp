/*
 * Covers the giant outside battle: which one is shown, how melt pays for its growth and parts, how
 * parts are worn and shown off, and how it walks, attacks and goes home. Preferences are the input
 * in many tests, so they are set before the area is opened, and they are read back after closing
 * to see what was kept. The later tests ride the giant or, for the blower, need no area at all.
 */
#include "levelend/GiantTest.h"

#include "level/ViewEntity.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/EnemiesGroup.h"
#include "levelend/economy/Handcart.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/BlowerEntity.h"
#include "levelend/giant/GiantPartWidget.h"
#include "levelend/giant/GiantSwitch.h"
#include "levelend/giant/PartObj.h"
#include "levelend/giant/RolePerformance.h"
#include "platform/physics/Collider.h"

namespace ember {
namespace {

constexpr int Id(PartObjItem item) {
    return int(item);
}

TEST_F(GiantTest, TheStoredIndexIsWrappedFromEitherSideAndKept) {
    // Ids start at 1 and there are three giants. Index 4 wraps to 1, which is id 2; -1 wraps to 2,
    // which is id 3; -3 wraps to 0, which is id 1.
    for (const auto& [stored, id] : {std::pair{4, 2}, {-1, 3}, {-3, 1}}) {
        LevelEndCtrl::setGiantIndex(stored);
        OpenArea();
        EXPECT_EQ(giant->giantId, id);
        // Wrapping is done on reading, and the stored number itself stays as it was.
        EXPECT_EQ(LevelEndCtrl::giantIndex(), stored);
        Close();
    }
    // With no giants there is nothing to wrap the index around, so the content is rejected.
    EXPECT_THROW(Spawn("{use: LevelEnd/GiantBase, GiantBase: {giantPrefs: []}}"), ContentError);
}

TEST_F(GiantTest, AnEmptyGiantHasNoSizeButItsPadAndBarDo) {
    OpenArea();
    EXPECT_TRUE(Near(giant->transform().worldScale(), Vec3(0)));
    // The giant's zero scale must not reach the pad and the bar, or an empty giant could show no
    // place to pay.
    EXPECT_TRUE(Near(giant->sizeWidgetInfo->transform().worldScale(), Vec3(1)));
    EXPECT_TRUE(Near(giant->uiTrans->worldScale(), Vec3(1)));
}

TEST_F(GiantTest, TheLastPourFillsTheRedGiantAndSpendsTheRest) {
    // Index 1 is the giant with id 2, hence the size key below. It must be written before Arrive
    // opens the area.
    LevelEndCtrl::setGiantIndex(1);
    Prefs::SetInt("GiantSize_2", 15);
    Arrive();
    player->setCurMeltValue(8);
    base->OnSizeInfoTrigger(*player->handcart->Get<Collider>());
    // The giant lacks 5 of its full 20, so 8 - 5 = 3 is left at once. Its current value still
    // reads 15, because the growth follows over the next moments.
    EXPECT_EQ(player->curMeltValue(), 3);
    EXPECT_EQ(giant->curValue(), 15);
    RunSeconds(2);
    EXPECT_TRUE(Near(giant->transform().localScale(), Vec3(2.5f)));
    // The 3 units left over after the last pour are spent too, and do not stay with the player.
    EXPECT_EQ(player->curMeltValue(), 0);
    EXPECT_EQ(Prefs::GetInt("Achievement_6"), 1);
    EXPECT_EQ(Prefs::GetInt("Achievement_9"), 1);
    EXPECT_TRUE(base->giantSwitch->object().activeSelf());
}

TEST_F(GiantTest, LeavingRightAfterPayingLosesNeitherGrowthNorItem) {
    Arrive();
    player->setCurMeltValue(8);
    base->OnSizeInfoTrigger(*player->handcart->Get<Collider>());
    // No frame runs between the payment and the close, so the stored size cannot depend on the
    // pouring animation being finished.
    Close();
    EXPECT_EQ(Prefs::GetInt("GiantSize_1"), 8);

    // Opens again with the size saved above, and pays for the first pad in the same abrupt way.
    Arrive();
    player->setCurMeltValue(4);
    base->partWidgets.front()->OnInfoTrigger(*player->handcart->Get<Collider>());
    Close();
    EXPECT_EQ(Giant::GetPartId(1, BodyPart::LeftArm), Id(PartObjItem::Drill));
}

TEST_F(GiantTest, EveryItemOnSaleFitsItsLimbAndHasOnePadAndAnAttack) {
    Prefs::SetInt("GiantSize_1", 8);
    OpenArea();
    std::vector<int> sold;
    for (const Ref<GiantPartWidget>& first : base->partWidgets) {
        // Each pad names the one that takes its place, so following the links until null visits
        // the whole sequence at one spot.
        for (Ref<GiantPartWidget> pad = first; pad; pad = pad->nextWidgetPref) {
            SCOPED_TRACE(NameOf(pad->partType));
            // The list is shared by all the chains, so an item sold at two different places is
            // caught as well.
            EXPECT_EQ(std::ranges::count(sold, pad->partID()), 0);
            sold.push_back(pad->partID());
            EXPECT_TRUE(RolePerformance::CheckPartFunc(pad->bodyPart, pad->partID()));
            // Asserted and not merely expected, because the worn model is dereferenced right
            // after.
            ASSERT_TRUE(giant->assembler()->SetModel(pad->bodyPart, pad->partID(), true));
            const Ref<PartObj> worn = giant->assembler()->GetItemModelWithBodyPart(pad->bodyPart);
            EXPECT_EQ(worn->itemId, pad->partID());
            EXPECT_TRUE(worn->partAnim());
            // The pauses here and below let delayed effects of one step run before the next step
            // begins.
            RunSeconds(1.5f);
            worn->OnAttack();
            RunSeconds(1);
            worn->OnExecute();
            RunSeconds(1);
            worn->OnAttackEnd();
        }
    }
}

TEST_F(GiantTest, TheSameItemAgainComesOffAndAnUnknownOneIsRefused) {
    OpenArea();
    AssemblerCtrl& assembler = *giant->assembler();
    // A rope does not go on a head, so the call is refused and the head stays as it was.
    EXPECT_FALSE(assembler.SetModel(BodyPart::Head, Id(PartObjItem::Rope), false));
    EXPECT_TRUE(assembler.SetModel(BodyPart::Head, Id(PartObjItem::Fire), false));
    const Ref<PartObj> worn = assembler.curHeadModel();
    EXPECT_FALSE(assembler.defaultHeadModel->object().activeSelf());

    // False is returned both for a refusal and for taking an item off, so the lines below tell the
    // two apart by state: the worn model is gone, the default head is back and the data reads 0.
    EXPECT_FALSE(assembler.SetModel(BodyPart::Head, Id(PartObjItem::Fire), false));
    EXPECT_FALSE(worn);
    EXPECT_TRUE(assembler.defaultHeadModel->object().activeSelf());
    EXPECT_EQ(assembler.data().head, 0);
}

TEST_F(GiantTest, AMirroredPairSharesAllButTheExecutionAndGoesTogether) {
    // Written before the area is opened, so that the model exists when the legs are fitted.
    WriteAsset("Scene/Battle/Parts/Models/Heel.yaml", "PartObj: {itemId: 17}");
    OpenArea();
    AssemblerCtrl& assembler = *giant->assembler();
    assembler.SetModel(BodyPart::Legs, Id(PartObjItem::Heel), false);
    // The left model stands for the pair. The right one has to be looked up under its own mount.
    const Ref<PartObj> left = assembler.curLegsModel();
    const Ref<PartObj> right = assembler.rightLegPosTrans->GetInChildren<PartObj>();
    EXPECT_EQ(left->transform().parent(), assembler.leftLegPosTrans);
    std::string heard;
    right->onAttack = [&] { heard += "attack"; };
    right->onExecute = [&] { heard += "execute"; };
    left->OnAttack();
    left->OnExecute();
    // The attack is passed on to the right model but the execution is not, so a pair does not
    // strike twice.
    EXPECT_EQ(heard, "attack");

    assembler.Init({});
    // Destroyed objects need a moment to go, after which the reference turns false.
    RunFrames(2);
    EXPECT_FALSE(right);
}

TEST_F(GiantTest, AStandingGiantShowsOffItsItemsInTurn) {
    Prefs::SetInt("GiantPart_Installed_1_0", Id(PartObjItem::Shower));
    Prefs::SetInt("GiantPart_Installed_1_3", Id(PartObjItem::Gun));
    OpenArea();
    std::string shows;
    giant->assembler()->curHeadModel()->onAnim = [&](float) { shows += 'H'; };
    giant->assembler()->curRightArmModel()->onAnim = [&](float) { shows += 'R'; };
    RunSeconds(20);
    // Head, right arm, then head again: the turns go round the worn items and pass over the empty
    // limbs.
    EXPECT_EQ(shows, "HRH");
}

TEST_F(GiantTest, AnAttackWaitsForAStepAndAWallComesBeforeAGroup) {
    Ride();
    const Ref<EnemiesGroup> group = Make<EnemiesGroup>();
    const Ref<BlockEntity2> wall = Place<BlockEntity2>("use: LevelEnd/Arena/Wall", kForward * 30.0f);
    giant->Attack(*group);
    RunSeconds(1);
    // A standing giant has not begun the attack even after a second.
    EXPECT_EQ(giant->attackQueue, 0);

    giant->OptMove(kForward);
    // Lets the walk get under way, so the distance is measured from a giant already in motion.
    RunFrames(3);
    const float start = giant->transform().position().z;
    RunSeconds(1);
    // With an attack under way the giant covers half its speed in a second.
    EXPECT_NEAR(giant->transform().position().z - start, giant->speed() / 2, 0.05f);
    RunSeconds(1.1f);

    giant->OnTriggerWall(*wall);
    RunSeconds(4);
    giant->Attack(*group);
    // A group offered while a wall is the target does not replace it, and no group target is set
    // either.
    EXPECT_EQ(giant->curWall, wall);
    EXPECT_FALSE(giant->curTarget());
}

TEST_F(GiantTest, AGiantSentHomeDropsItsRiderAndWalksBack) {
    Ride();
    giant->transform().setPosition(base->transform().position() - kForward * 6.0f);
    giant->GoBack();
    // The rider is dropped within the call, before any frame has run.
    EXPECT_FALSE(player->giant());
    RunSeconds(3.1f);
    // Home is the zero of the giant's local position. It starts 6 units off and has to be there
    // after 3.1 seconds.
    EXPECT_TRUE(Near(giant->transform().localPosition(), Vec3(0), 0.1f));
}

// A blowable thing that does not move but remembers the last power it was pushed with, so the test
// can read the wind directly.
struct Leaf : ViewEntity, IBlowWidget {
    float moveFriction() const override { return 0; }
    void setMoveFriction(float) override {}
    bool isBlowable() const override { return true; }
    void AddForce(const Vec3&, float power) override { pushedWith = power; }

    float pushedWith = 0;
};

TEST_F(GiantTest, ABlowerPushesLessWithDistance) {
    const Ref<BlowerEntity> blower =
        Spawn("{RoleEntity: {}, BlowerEntity: {fromPoint: ., toPoint: ., windPower: 8}}")->Get<BlowerEntity>();
    const Ref<Leaf> leaf = Spawn("{at: [0, 1, 5.5], layer: Widget, BoxCollider: {}}")->Add<Leaf>();
    RunSeconds(0.2f);
    // Standing in front of the blower is not enough: nothing is pushed until Blow is called.
    EXPECT_EQ(leaf->pushedWith, 0);
    blower->Blow();
    RunSeconds(0.2f);
    // At this distance a wind power of 8 arrives as 4, which is half.
    EXPECT_NEAR(leaf->pushedWith, 4, 0.01f);
}

}  // namespace
}  // namespace ember
