/*
 * Plays out fights between the ridden giant and enemies, groups, rounds and walls in the real
 * level-end area. A test usually calls Ride first, which puts the giant in an empty arena, and
 * then places targets at offsets from it. Damage comes either from direct calls or from the
 * giant's own attacks, and results are read from hit points, logs, score and preferences.
 * Installed parts are written to the preferences before Ride, because the area is opened there.
 */
#include "level/battle/MBattleDataConfig.h"
#include "levelend/GiantTest.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/BulletEntity.h"
#include "levelend/battle/CombatEnemyEntity.h"
#include "levelend/battle/EnemiesGroup.h"
#include "levelend/battle/ShootingEnemyEntity.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/PartAnimFirearm.h"
#include "levelend/giant/PartObj.h"
#include "levelend/yard/GameUI.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "levelend/yard/Round.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

using BattleTest = GiantTest;

// Makes a group whose clubbers fill the grid at a step of 1, starting 2 units to the left. The
// grid [3, 1, 1] gives three in a row.
std::string GroupOf(const std::string& grid) {
    return "{CombatEnemiesGroup: {}, children: [{use: LevelEnd/Arena/Clubber, at: [-2, 0, 0], repeat: {grid: " + grid +
           ", step: 1}}]}";
}

TEST_F(BattleTest, EnemiesThatFallTogetherDieScoreAndReportOnce) {
    Ride();
    const Ref<EnemiesGroup> group = Place<EnemiesGroup>(GroupOf("[3, 1, 1]"), kForward * 10.0f);
    int reports = 0;
    group->onAllDie = [&](EnemiesGroup&) { ++reports; };
    const int score = player->score;

    group->enemies()[0]->ReceiveDamage(100);
    RunSeconds(2);
    EXPECT_EQ(reports, 0);
    // The last two fall with no frame between them. Each death must still be counted, while the
    // group reports its end once.
    group->enemies()[1]->ReceiveDamage(100);
    group->enemies()[2]->ReceiveDamage(100);
    RunSeconds(4);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Logged("die begin"), 3);
    // The score is compared as a difference, since the player may already hold points on arrival.
    EXPECT_EQ(player->score - score, 3 * level->MBattleDataConfig()->killEnemyScore);
    EXPECT_FALSE(group->enemies()[2]->object().activeSelf());
}

TEST_F(BattleTest, ARoundWhoseGroupsFallTogetherIsClearedOnce) {
    Ride();
    const std::string group = GroupOf("[1, 1, 1]");
    // Doubled braces come out of Format as single ones, and {0} is used twice, so the round holds
    // two groups of one enemy each.
    const Ref<Round> round =
        Place<Round>(Format("{{Round: {{roundId: 1}}, children: [{0}, {0}]}}", group), kForward * 10.0f);
    round->transform().SetParent(level->levelEndCtrl()->transform());
    // Both groups lose their last enemy in the same frame, which is the case where a round could
    // be cleared twice.
    for (const Ref<EnemyEntity>& enemy : round->GetAllInChildren<EnemyEntity>())
        enemy->ReceiveDamage(100);
    RunSeconds(2);
    EXPECT_TRUE(round->Cleared);
    EXPECT_EQ(Logged("on round cleawrd:1"), 1);
}

TEST_F(BattleTest, TheHudsJoystickSteersTheGiantUntilItFallsAndThenItsRider) {
    Ride();
    GameUI& hud = *level->levelEndCtrl()->gameUI();
    RunSeconds(0.2f);
    hud.OnMove({1, 0});
    EXPECT_EQ(giant->ctrlMoveVec(), kRight);
    // While the player rides, the stick's input goes to the giant alone and the player's own
    // control vector stays zero.
    EXPECT_EQ(player->ctrlMoveVec(), Vec3(0));
    hud.OnStop({});
    EXPECT_EQ(giant->ctrlMoveVec(), Vec3(0));

    giant->ReceiveDamage(giant->maxHp);
    RunSeconds(1.2f);
    // The fallen giant's rider lands 2.5 units behind it, at full scale again.
    EXPECT_TRUE(Near(position(), giant->transform().position() - kForward * 2.5f, 0.2f));
    EXPECT_TRUE(Near(player->transform().localScale(), Vec3(1)));
    const float landed = position().x;
    hud.OnMove({1, 0});
    RunSeconds(0.3f);
    // The same stick input now moves the player: more than one unit to the right in 0.3 seconds.
    EXPECT_GT(position().x, landed + 1);
}

// Blows, shots and crumbling walls all leave delays behind, and a fault in any of them fails the test.
TEST_F(BattleTest, TheGiantMayFallAndTheLevelEndAtAnyMomentOfAnAttack) {
    // Four moments, each with and without the giant's fall, make eight runs. The moments spread
    // over the attack so that different delays are still pending when the level closes.
    for (const float moment : {0.1f, 0.6f, 1.05f, 1.6f}) {
        for (const bool falls : {false, true}) {
            // The first number in the key is the giant's id and the second its limb: 0 is the
            // head, 2 the left arm and 3 the right arm.
            Prefs::SetInt("GiantPart_Installed_1_0", int(PartObjItem::Fire));
            Prefs::SetInt("GiantPart_Installed_1_2", int(PartObjItem::Cannon));
            Prefs::SetInt("GiantPart_Installed_1_3", int(PartObjItem::Gun));
            Ride();
            giant->OnTriggerWall(*Place<BlockEntity2>("use: LevelEnd/Arena/Wall", kForward * 4.0f));
            Place<EnemyEntity>("use: LevelEnd/Arena/Brute", kForward * 2.0f);
            Place<EnemyEntity>("use: LevelEnd/Arena/Shooter", kForward * 8.0f);
            // The giant has to be walking, because an attack waits for a step. The wall handed
            // over above gives it something to strike.
            giant->OptMove(kForward);
            ASSERT_TRUE(RunUntil([&] { return giant->IsInAction(ActionStateType::attack); }, 1));
            giant->assembler()->curRightArmModel()->OnAttack();
            giant->assembler()->curHeadModel()->PlayAnim(BodyPart::Head, 2);
            RunSeconds(moment);
            if (falls) {
                giant->ReceiveDamage(giant->maxHp);
                RunSeconds(moment * 2);
                EXPECT_FALSE(player->giant()) << moment;
            }
            Close();
            // Runs on with the level closed, long enough for delays left by the attack to come due
            // with their objects gone.
            RunSeconds(4.5f);
        }
    }
}

TEST_F(BattleTest, ABruteIsPushedBackByAHitAndCountsAsOneKill) {
    Ride();
    const Ref<EnemyEntity> brute = Place<EnemyEntity>("use: LevelEnd/Arena/Brute", kForward * 4.0f);
    const float stood = brute->transform().position().z;
    brute->ReceiveDamage(100);
    RunSeconds(1.2f);
    // The brute stands ahead of the giant, so a larger z means that it was driven away from it.
    EXPECT_GT(brute->transform().position().z, stood + 0.3f);

    // The group is empty and the brute does not belong to it. It only sets the giant attacking,
    // and the brute dies because it stands in reach.
    giant->Attack(*Make<EnemiesGroup>());
    giant->OptMove(kForward);
    EXPECT_TRUE(RunUntil([&] { return brute->dead(); }, 2));
    EXPECT_EQ(Prefs::GetInt("Achievement_10"), 1);
}

TEST_F(BattleTest, AClubberStrikesEveryFourSecondsAndSparesAGiantWhoseRiderHasLeft) {
    Ride();
    const Ref<EnemyEntity> clubber = Place<EnemyEntity>("use: LevelEnd/Arena/Clubber", kForward * 2.0f);
    RunSeconds(5);
    // The loss after five seconds is exactly 200. The same total is expected at the end, so a blow
    // landing after the rider has left would show.
    EXPECT_EQ(giant->hp(), giant->maxHp - 200);

    // Waits for the next blow to begin, so that the rider leaves in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return clubber->IsInAction(ActionStateType::attack); }));
    player->OffGiant();
    clubber->ReceiveDamage(1);
    RunSeconds(1);
    EXPECT_EQ(giant->hp(), giant->maxHp - 200);
}

TEST_F(BattleTest, AShotHitsAStandingGiantMissesOneThatStepsAsideAndEndsWithTheRide) {
    Ride();
    Place<ShootingEnemyEntity>("use: LevelEnd/Arena/Shooter", kForward * 10.0f);
    // A bullet counts as in flight as long as one exists below the level, so its destruction is
    // what ends the flight.
    const auto shotInFlight = [&] { return bool(level->GetInChildren<BulletEntity>()); };
    RunSeconds(2);
    EXPECT_EQ(giant->hp(), giant->maxHp - 50);

    ASSERT_TRUE(RunUntil(shotInFlight));
    // The giant sets off only after the shot has been fired, so the shot was aimed at the place it
    // leaves.
    giant->OptMove(kRight);
    RunSeconds(0.7f);
    giant->OptStop();
    RunSeconds(1.5f);
    EXPECT_EQ(giant->hp(), giant->maxHp - 50);

    ASSERT_TRUE(shotInFlight());
    player->OffGiant();
    // Two frames leave time for the bullet to be removed once the ride has ended.
    RunFrames(2);
    EXPECT_FALSE(shotInFlight());
}

TEST_F(BattleTest, AGunQueuesSixteenShotsAtTheFrontAndOneAtItsGroup) {
    Prefs::SetInt("GiantPart_Installed_1_3", int(PartObjItem::Gun));
    Ride();
    // The grid holds 5 x 1 x 4 = 20 enemies, yet the queue must end at 16 + 1 = 17, so its length
    // does not follow the size of the group.
    giant->setCurTarget(Place<EnemiesGroup>(GroupOf("[5, 1, 4]"), kForward * 5.0f));
    const Ref<PartAnimGun> gun = giant->GetInChildren<PartAnimGun>();
    // Disabled before the attack, so that the queue can be counted whole and not after shots have
    // been taken from it.
    gun->setEnabled(false);
    gun->OnAttack();
    RunSeconds(0.6f);
    EXPECT_EQ(gun->shootQueue.size(), 17u);
}

TEST_F(BattleTest, ABombHurtsWallAndEnemiesWhereItLandsAndGivesThePhysicsStepBack) {
    Prefs::SetInt("GiantPart_Installed_1_2", int(PartObjItem::Cannon));
    Ride();
    // The wall at 12 and the clubber at 10 are both in the blast, while the clubber at 18 is 6
    // units beyond the wall and must live.
    const Ref<BlockEntity2> wall = Place<BlockEntity2>("use: LevelEnd/Arena/Wall", kForward * 12.0f);
    const Ref<EnemyEntity> near = Place<EnemyEntity>("use: LevelEnd/Arena/Clubber", kForward * 10.0f);
    const Ref<EnemyEntity> far = Place<EnemyEntity>("use: LevelEnd/Arena/Clubber", kForward * 18.0f);
    const float step = Time::physicsStep();
    // Fires the left arm directly, without waiting for an attack to reach its execution mark.
    giant->assembler()->curLeftArmModel()->OnExecute();
    RunSeconds(2);
    EXPECT_EQ(wall->hp(), wall->maxHp - 200);
    EXPECT_TRUE(near->dead());
    EXPECT_FALSE(far->dead());
    // The comparison is exact on purpose: the step saved before the shot has to be put back, not
    // merely approached.
    EXPECT_EQ(Time::physicsStep(), step);
}

TEST_F(BattleTest, AWallCountsOneHitASecondAndLeavesNoBrickWhenStruckFromItsEdge) {
    Ride();
    const Ref<BlockEntity2> wall = Place<BlockEntity2>("use: LevelEnd/Arena/Wall", kForward * 12.0f);
    const std::vector<Ref<RigidBody>> bricks = wall->bricksTrans->GetAllInChildren<RigidBody>();
    // A point 4 units to the side of the wall's centre and 2 in front of it, so the blow comes
    // from an end and not the middle.
    const Vec3 edge = wall->transform().position() + Vec3(4, 0, -2);
    wall->ReceiveAttack(200, edge);
    // Comes within the same second and must be ignored. The wall starts at 300, so the first hit
    // leaves 100, and a counted second one would leave 90.
    wall->ReceiveAttack(10, edge);
    EXPECT_EQ(wall->hp(), 100);
    RunSeconds(1.1f);
    // A brick that is no longer kinematic has come loose. A wall that still stands has shed a
    // sixth of its bricks, rounded down.
    EXPECT_EQ(std::ranges::count(bricks, false, &RigidBody::isKinematic), std::ssize(bricks) / 6);

    wall->ReceiveAttack(100, edge);
    RunSeconds(8);
    // A brick may be gone in either of two ways, destroyed or switched off, so the reference is
    // tested before its object is touched.
    EXPECT_TRUE(
        std::ranges::none_of(bricks, [](Ref<RigidBody> brick) { return brick && brick->object().activeSelf(); }));
    EXPECT_FALSE(wall->Get<Collider>()->enabled());
}

}  // namespace
}  // namespace ember
