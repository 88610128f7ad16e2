/*
 * Checks what each obstacle, enemy and prop does to the runner, and what the runner does to it.
 * Some tests let the player run into the object, so that physics, steering and timing all take
 * part. Others leave the level unstarted and send touches by hand, which gives an exact number of
 * contact steps. Loops open a fresh level for each case and close it again, so references taken
 * from one level must not be used in the next.
 */
#include "LevelTest.h"
#include "level/enemies/NormalEnemy.h"
#include "level/obstacles/BlockEntity.h"
#include "level/obstacles/DiggerBlock.h"
#include "level/obstacles/Gear.h"
#include "level/obstacles/StayTrigger.h"
#include "level/player/NailCol.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/props/Prop.h"
#include "level/roles/ColliderTrigger.h"
#include "level/track/SinkWhenPassed.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "screens/tasks/AchievementCtrl.h"

namespace ember {
namespace {

class ObstacleTest : public LevelTest {
protected:
    // Writes both the set speed and the current one, so that a run has the wanted speed from its
    // first frame.
    void SetSpeed(float speed) {
        player->setSpeed(speed);
        player->setCurMoveSpeed(speed);
    }
    // Looked up anew on each call, because every opened level brings its own player and nail.
    Collider& nail() const { return *player->nailCol->GetInChildren<Collider>(); }
    template <class T>
    Ref<T> Find() const {
        // Searches below the current level only, and gives the first match.
        return level->GetInChildren<T>();
    }
};

TEST_F(ObstacleTest, AnEmptyListOfPointsIsAContentError) {
    for (const auto& [yaml, field] : {std::pair{"{use: Track/Ice, IceItem: {fxPoses: []}}", "fxPoses"},
                                      {"{use: Track/Candle, CandleItem: {fxPoses: []}}", "fxPoses"},
                                      {"{use: Track/Snow, DiggerBlock: {points: []}}", "points"}}) {
        // Loading must throw, and the message must name the field, so that whoever wrote the
        // content can find it. An error of another type is not caught here and fails the test as
        // well.
        try {
            Spawn(yaml);
            ADD_FAILURE() << yaml << " was loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(field), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(ObstacleTest, StayVolumesActStepByStep) {
    // Fire still adds at exactly 1000, so it stops at 1005 after 201 of the 300 steps. Ice kills
    // below 700 and takes 5 a step: 700 becomes 650 after 10. The candle brings 800 to 700 in 20
    // steps and to 695 in the 21st. The 22nd finds it below 700 and kills without cooling further.
    const struct {
        const char* item;
        int entry, steps, temperature;
        bool dead;
    } cases[] = {
        {"Fire, Fire: {addRate: 5, maxAddHeat: 1000}", 0, 300, 1005, false},
        {"Ice, IceItem: {downRate: -5}", 699, 1, 0, true},
        {"Ice, IceItem: {downRate: -5}", 700, 10, 650, false},
        {"Candle, CandleItem: {downRate: -5}", 800, 21, 695, false},
        {"Candle, CandleItem: {downRate: -5}", 800, 22, 695, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{} at {} for {} steps", c.item, c.entry, c.steps));
        Open(Format("{{at: [0, 0, 30], use: Track/{}}}", c.item));
        player->temperature = c.entry;
        SceneObject& volume = Find<StayTrigger>()->object();
        // Touches are sent by hand while the runner stands far off at z 0, so the number of steps
        // doesn't depend on speed or frame rate.
        volume.SendTouch(ContactPhase::Begin, nail());
        for (int step = 0; step < c.steps; ++step)
            volume.SendTouch(ContactPhase::Stay, nail());
        EXPECT_EQ(player->temperature, c.temperature);
        EXPECT_EQ(player->dead(), c.dead);
        Close();
    }
}

TEST_F(ObstacleTest, OnlyTheBodyPutsOutFireAndTurnsOffWater) {
    Start("{use: Track/Fire, at: [0, 0, 8]}, {use: Track/Water, at: [0, 0, 16]}");
    SetNail(1, 3);
    const Ref<SceneObject> fire = Find<Fire>()->object();
    const Ref<SceneObject> water = Find<WaterItem>()->object();
    RunPast(6);
    // At z 6 the nail, 3 long, has reached the fire at 8 but the body has not. One unit later the
    // body is there and the fire is out.
    EXPECT_TRUE(fire->activeSelf());
    RunPast(7);
    EXPECT_FALSE(fire->activeSelf());
    RunPast(20.5f);
    // The nail has long been in the water at 16, which runs on until the body gets somewhere
    // between 20.5 and 22.
    EXPECT_TRUE(water->activeSelf());
    RunPast(22);
    EXPECT_FALSE(water->activeSelf());
}

TEST_F(ObstacleTest, AWallAcceptsItsLimitsAndSnowWantsMore) {
    Open("{use: Track/MeltWall, at: [0, 0, 30]}, {use: Track/Snow, at: [0, 0, 40]}");
    player->AddScale(SizeType::All, 9, false);
    // SetNail adds the difference to the current size, so the nail ends at exactly these limits
    // whatever it was before. Setting radius 2, length 2.5 and 800 degrees tells "at least" from
    // "more than": the wall takes equal values and the snow refuses them.
    SetNail(2, 2.5f);
    player->temperature = 800;
    EXPECT_TRUE(Find<BlockEntity>()->CanPassByMelt(*player));
    EXPECT_TRUE(Find<BlockEntity>()->CanPassByVault(*player));
    EXPECT_FALSE(Find<DiggerBlock>()->CanPassByMelt(*player));
    EXPECT_FALSE(Find<DiggerBlock>()->CanPassByVault(*player));

    // The length would still do, but at full heat vaulting is ruled out.
    player->temperature = player->maxTemperature;
    EXPECT_FALSE(Find<BlockEntity>()->CanPassByVault(*player));
}

TEST_F(ObstacleTest, TheHoleInAWallIsWhereTheRunnerGoes) {
    for (const float length : {0.3f, 5.0f}) {
        Open("{use: Track/MeltWall, at: [0, 0, 12]}");
        player->transform().setPosition({1.5f, 0, 0});
        SetNail(2.01f, length);
        player->temperature = 800;
        level->GameStart();
        // The runner has to be at the wall by now, since the hole is cut where it arrives and not
        // when the level opens.
        ASSERT_TRUE(RunPast(11.2f));

        // The masonry has no collider of its own; one that is lent to it tells where the mesh is.
        const Ref<SceneObject> masonry = Find<BlockEntity>()->model;
        // A convex collider would wrap the whole mesh and close the hole for the rays.
        masonry->Add<MeshCollider>()->setConvex(false);
        masonry->setLayer(MBattleController::layerBlock());
        // Sends a ray from z 10 to 14, right through the wall at 12. No hit means that there is a
        // hole at that point.
        const auto open = [](float x, float y) {
            return !Physics::Raycast({x, y, 10}, kForward, 4, MBattleController::layerBlockMask());
        };
        // The bottom, both sides and the top of a hole centred on the runner's lane at x 1.5. It
        // must be the same for a short nail and a long one.
        for (const Vec2& corner : {Vec2(1.5f, 0.15f), {1.15f, 0.8f}, {1.85f, 0.8f}, {1.5f, 1.7f}})
            EXPECT_TRUE(open(corner.x, corner.y)) << length << ": " << corner.x << ", " << corner.y;
        // A hole cut in the middle of the wall, regardless of the lane, would be open here.
        EXPECT_FALSE(open(0, 1));
        EXPECT_FALSE(open(1.5f, 2.2f));
        Close();
    }
}

TEST_F(ObstacleTest, AStuckNailRunsOutOfTimeAndTheWallTurnsSolid) {
    Start("{use: Track/MeltWall, at: [0, 0, 8]}");
    // Short of both ways through: the radius and the heat are too low to melt, and a length of 2.4
    // is too little to vault.
    SetNail(1, 2.4f);
    player->temperature = 700;
    const Ref<BlockEntity> wall = Find<BlockEntity>();
    // The wall is dead from the moment it is touched, which starts the clock. The player must
    // still live after 0.5 s and be dead by 0.65 s.
    ASSERT_TRUE(RunUntil([&] { return wall->dead(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(player->dead());
    RunSeconds(0.15f);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(player->nailCol->dead);
    EXPECT_FALSE(wall->Get<Collider>()->isTrigger());

    RunSeconds(3);
    const Vec3 dropped = player->nailCol->transform().position();
    // The nail has fallen near the floor on the runner's side of the wall, give or take its own
    // size.
    EXPECT_NEAR(dropped.y, 0.3f, 0.6f);
    EXPECT_NEAR(dropped.z, 6, 2.5f);
}

TEST_F(ObstacleTest, EveryWayThroughWorksAtAnySpeedAndGivesTheSteeringBack) {
    // Each way through is tried with a nail that barely qualifies and with one of 5 by 5. Candle
    // and ice get enough heat to last through their cooling even at speed 6, where the runner
    // stays in them longest.
    const struct {
        const char* item;
        float radius, length;
        int temperature;
    } cases[] = {
        {"MeltWall", 2.01f, 0.3f, 800}, {"MeltWall", 5, 5, 800}, {"VaultWall", 0.4f, 2.51f, 0}, {"VaultWall", 5, 5, 0},
        {"Snow", 2.01f, 0.3f, 850},     {"Snow", 5, 5, 850},     {"Snow", 0.4f, 2.51f, 0},      {"Snow", 5, 5, 0},
        {"Mould", 0.4f, 0.3f, 10000},   {"Mould", 5, 5, 10000},  {"Candle", 5, 5, 1050},        {"Ice", 5, 5, 700},
    };
    for (const auto& c : cases) {
        for (const float speed : {6.0f, 9.0f, 14.0f}) {
            SCOPED_TRACE(Format("{}, {} by {}, at speed {}", c.item, c.radius, c.length, speed));
            Open(Format("{{use: Track/{}, at: [0, 0, 14]}}", c.item));
            SetNail(c.radius, c.length);
            SetSpeed(speed);
            player->temperature = c.temperature;
            level->GameStart();
            EXPECT_TRUE(RunPast(32));
            // An obstacle takes over the steering and slows the run while it is passed. A flag or
            // rate left behind would stay with the player for the rest of the level.
            EXPECT_FALSE(player->dead() || player->blockInteract || player->moveSlow);
            EXPECT_EQ(player->moveSlowRate, player->originalMoveSlowRate);
            Close();
        }
    }
}

TEST_F(ObstacleTest, WhatWouldHideTheRunnerLeavesOnceItIsPassed) {
    for (const char* item : {"MeltWall", "Snow"}) {
        SCOPED_TRACE(item);
        Start(Format("{{use: Track/{}, at: [0, 0, 14]}}", item));
        SetNail(2.5f, 1);
        player->temperature = 1000;
        const Ref<SinkWhenPassed> obstacle = Find<SinkWhenPassed>();
        ASSERT_TRUE(RunPast(14.5f));
        // Half a unit past the origin the obstacle must not have begun to sink, as the runner is
        // still in it.
        EXPECT_EQ(obstacle->transform().position().y, 0);
        ASSERT_TRUE(RunPast(19));
        EXPECT_FALSE(obstacle->object().activeSelf());
        Close();
    }
}

TEST_F(ObstacleTest, ADogLegEndsFacingForwardFromAnyLaneAtAnySpeed) {
    for (const auto& [side, shift] : {std::pair{"Right", 10.0f}, {"Left", -10.0f}}) {
        for (const float speed : {6.0f, 7.5f, 9.0f, 14.0f}) {
            for (const float x : {-3.1f, -1.5f, 0.0f, 1.5f, 3.1f}) {
                SCOPED_TRACE(Format("{} from {} at speed {}", side, x, speed));
                Start(Format("{{use: Track/DogLeg{}, at: [0, 0, 3]}}", side));
                player->transform().setPosition({x, 0, 0});
                SetSpeed(speed);
                EXPECT_TRUE(RunPast(14));
                EXPECT_TRUE(Near(player->transform().forward(), kForward));
                // The dog-leg moves the track 10 sideways. A tolerance of 3.3 covers the outermost
                // lanes of 3.1, so a runner may keep its lane but not leave the track.
                EXPECT_NEAR(position().x, shift, 3.3f);
                Close();
            }
        }
    }
}

TEST_F(ObstacleTest, ASwipeInADogLegDoesNotLeaveTheRunnerAskew) {
    for (const float speed : {6.0f, 9.0f}) {
        for (const float x : {-3.0f, 0.0f, 3.0f}) {
            for (const float swipe : {-25.0f, 25.0f}) {
                // Swipes begin every 0.2 s from 0.4 to 2.8 s, so that they fall before, in and
                // after the bends. Counting in whole tenths keeps the times free of rounding
                // drift.
                for (int tenths = 4; tenths < 30; tenths += 2) {
                    SCOPED_TRACE(Format("from {} at speed {}, {} after {} tenths", x, speed, swipe, tenths));
                    Start("{use: Track/DogLegRight, at: [0, 0, 3]}");
                    player->transform().setPosition({x, 0, 0});
                    SetSpeed(speed);
                    RunSeconds(float(tenths) / 10);
                    player->OptMove(kRight * swipe);
                    RunSeconds(0.2f);
                    player->OptStop();
                    EXPECT_TRUE(RunPast(14)) << position().x << ", " << position().z;
                    EXPECT_TRUE(Near(player->transform().forward(), kForward));
                    Close();
                }
            }
        }
    }
}

TEST_F(ObstacleTest, ASawBitesOnceInAnIntervalAndSparesTheBody) {
    Open("{use: Track/Saw, at: [0, 0, 30]}");
    SetNail(3, 3);
    SceneObject& blade = Find<Gear>()->object();
    RunSeconds(0.5f);
    blade.SendTouch(ContactPhase::Begin, *player->Get<Collider>());
    EXPECT_FLOAT_EQ(player->curScaleX(), 3);
    // The touches come at 0, 0.2 and 0.4 s. The first bites, the second is too early, and the
    // third bites again, so the interval lies between 0.2 and 0.4 s. The body's touch just before
    // must not have started it.
    for (const float radius : {2.5f, 2.5f, 2.0f}) {
        blade.SendTouch(ContactPhase::Begin, nail());
        EXPECT_FLOAT_EQ(player->curScaleX(), radius);
        RunSeconds(0.2f);
    }
}

TEST_F(ObstacleTest, AnEnemyIsCutAndScoredOnce) {
    Start("{use: Track/Enemy, at: [0, 0, 8]}");
    player->weaponCtrl()->Init(0);
    player->temperature = player->maxTemperature;
    const Ref<NormalEnemy> enemy = Find<NormalEnemy>();
    SliceResult halves;
    // The halves exist only once the cut is made, so the listener is added before the runner gets
    // to the enemy.
    enemy->Get<MeshSlicer>()->sliced.Add([&](const SliceResult& result) { halves = result; });
    RunPast(10);
    ASSERT_TRUE(halves.positive);
    EXPECT_LT(halves.positive->transform().position().x, halves.negative->transform().position().x);

    // A second cut and more damage reach an enemy that is already dead. Score and kill count must
    // stay at one enemy's worth.
    enemy->DoOnBeSlice(halves);
    enemy->ReceiveDamage(100);
    RunSeconds(4);
    EXPECT_EQ(player->score, 10);
    EXPECT_EQ(AchievementCtrl::instance().GetAchievementValue(AchievementType::Kill20Enemies), 1);
    EXPECT_FALSE(halves.positive->activeSelf() || halves.negative->activeSelf());
}

TEST_F(ObstacleTest, ANailMustExceedAnEnemysPowerUnlessItIsHot) {
    for (const auto& [temperature, wins] : {std::pair{699, false}, {700, true}}) {
        Start("{use: Track/Enemy, at: [0, 0, 8], NormalEnemy: {power: 25}}");
        // Grows the nail to its limit of 5 by 5, which comes to 25 and only equals the enemy's
        // power. A tie loses when cold, while 700 degrees wins regardless.
        player->AddScale(SizeType::All, 9, false);
        player->temperature = temperature;
        const Ref<NormalEnemy> enemy = Find<NormalEnemy>();
        RunSeconds(1);
        EXPECT_EQ(enemy->dead(), wins);
        EXPECT_EQ(player->dead(), !wins);
        Close();
    }
}

TEST_F(ObstacleTest, UpToLevelTenAnEnemyIsHarmlessToTheBody) {
    Start("{use: Track/Enemy, at: [0, 0, 30]}");
    // The touch goes to the attack volume itself, in level 1, which is the one that Open loads.
    Find<NormalEnemy>()->checkAttackCol->object().SendTouch(ContactPhase::Begin, *player->Get<Collider>());
    EXPECT_FALSE(player->dead());
}

class Crate : public TumblingProp {
public:
    using TumblingProp::KnockAway;
};

TEST_F(ObstacleTest, APropWithAZeroAxisFliesWithoutTurning) {
    Open();
    const Ref<Crate> crate = Make<Crate>();
    crate->transform().setPosition({0, 0, 5});
    crate->KnockAway(*player, crate->transform());
    // Set after the knock, so that nothing in KnockAway can replace it. A zero vector has no
    // direction to turn about, and the facing must survive it unchanged.
    crate->BeHitRotat = Vec3(0);
    const Vec3 facing = crate->transform().forward();
    RunFrames(9);
    EXPECT_TRUE(Near(crate->transform().position(), {0, 2, 7}, 0.21f));
    EXPECT_TRUE(Near(crate->transform().forward(), facing));
    RunSeconds(1.2f);
    EXPECT_FALSE(crate);
}

TEST_F(ObstacleTest, AMarkerDigsTheSnowThatItPassesThrough) {
    const auto solid = [] {
        // Looks down from 3.5 to 2.3, just through the top of the snow. Triggers are skipped, or
        // the marker's own sphere at 2.5 would count as snow.
        return bool(Physics::Raycast({0, 3.5f, 20}, -kUp, 1.2f, LayerMask::All(), Triggers::Skip));
    };
    Open("{use: Track/Snow, at: [0, 0, 20], DiggerBlock: {size: 1.5}}");
    EXPECT_TRUE(solid());
    Spawn("{at: [0, 2.5, 20], TestDig: {}, RigidBody: {isKinematic: true}, SphereCollider: {isTrigger: true}}");
    RunFrames(3);
    EXPECT_FALSE(solid());
}

}  // namespace
}  // namespace ember
