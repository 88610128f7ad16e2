/*
 * Runs rigid bodies through whole scenes and compares where they end with results worked out by
 * hand. Bodies come from YAML through the fixture's helpers, are pushed or moved, and are then
 * left to run for some frames or until a condition holds. Gravity is 9.81, and a frame is a
 * sixtieth of a second cut into several physics steps, so the tolerances allow for stepping.
 */
#include "PhysicsTest.h"
#include "platform/services/Format.h"
#include "platform/services/Random.h"

namespace ember {
namespace {

using Motion = PhysicsTest;

TEST_F(Motion, ARunnerGlidesOverSeamsAndAlongRails) {
    // Sixty separate tiles and rails, so the runner crosses a seam every 2 units while it is
    // pressed sideways into the rail.
    Spawn(R"(children:
      - {layer: Ground, BoxCollider: {size: [6, 1, 2], center: [0, -0.5, 0]}, repeat: {count: 60, step: [0, 0, 2]}}
      - {at: [3.2, 0, 0], BoxCollider: {size: [0.4, 3, 2]}, repeat: {count: 60, step: [0, 0, 2]}})");
    const Ref<RigidBody> runner = Runner({4, 9.7f});
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        ASSERT_NEAR(runner->position().y, 0, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(runner->velocity().z, 9.7f, 0.01f) << "frame " << frame;
    }
    // The rail's inner face is at x = 3 and the runner's radius is 0.3, which leaves 2.7; 600
    // frames at 9.7 make 97.
    EXPECT_TRUE(Near(runner->position(), {2.7f, 0, 97}, 0.03f));
}

TEST_F(Motion, ARunnerClimbsARampAndFallsFreelyAlongAWall) {
    Floor();
    Spawn("{at: [0, 0, 6], turn: [-12, 0, 0], BoxCollider: {size: [4, 1, 20], center: [0, -0.5, 0]}}");
    Spawn("{at: [1, 0, 0], BoxCollider: {size: [1, 30, 80]}}");
    // The sideways speed of 3 holds the runner against the wall's face at x = 0.5, also while it
    // falls; friction there must not hold it up.
    const Ref<RigidBody> runner = Runner({3, 5});
    ASSERT_TRUE(RunUntil([&] { return runner->position().z > 15; }));
    // The ramp's top meets the floor at z = 6, so at z = 15 it has risen over a run of 9.
    EXPECT_NEAR(runner->position().y, 9 * std::tan(12 * kDegToRad), 0.05f);
    RunSeconds(1.3f);
    EXPECT_NEAR(runner->position().y, 0, 0.01f);
}

TEST_F(Motion, ForcesActByTheirMode) {
    const float step = Time::physicsStep();
    // A push of 6 on a mass of 2: the first and third modes divide by the mass, and the first two
    // act for the length of one step.
    const std::pair<ForceMode, float> cases[]{{ForceMode::Force, 3 * step},
                                              {ForceMode::Acceleration, 6 * step},
                                              {ForceMode::Impulse, 3},
                                              {ForceMode::VelocityChange, 6}};
    for (const auto& [mode, speed] : cases) {
        const Ref<RigidBody> body = Body("{turn: [0, 90, 0], RigidBody: {mass: 2, useGravity: false}}");
        body->AddRelativeForce({0, 0, 6}, mode);
        // Setting the velocity must not discard the force still waiting, and two frames hold
        // several steps, in which it may act just once. The quarter turn sends local z to world x.
        body->setVelocity({0, 1, 0});
        RunFrames(2);
        EXPECT_TRUE(Near(body->velocity(), {speed, 1, 0}, 1e-4f));
    }
}

TEST_F(Motion, ConstraintsHoldAndABodyTurnsAboutItsCentreOfMass) {
    const Ref<RigidBody> held = Body("{RigidBody: {constraints: [FreezePositionY, FreezeRotation]}}");
    held->AddImpulse({1, 5, 0});
    held->AddTorque({3, 3, 3}, ForceMode::Impulse);
    const Ref<RigidBody> spun =
        Body("{at: [9, 0, 0], BoxCollider: {}, RigidBody: {useGravity: false, angularDrag: 0}}");
    spun->AddTorque({kPi / 2, 0, 0}, ForceMode::VelocityChange);
    // The body's origin now lies 1 above the point it turns about. A quarter turn about x carries
    // that offset from y to z, so the origin ends at (9, -1, 1).
    spun->setCenterOfMass({0, -1, 0});
    RunSeconds(1);
    EXPECT_TRUE(Near(held->position(), {1, 0, 0}));
    EXPECT_TRUE(Near(held->transform().forward(), kForward));
    EXPECT_TRUE(Near(spun->position(), {9, -1, 1}, 0.01f));
}

TEST_F(Motion, EveryShapeLandsSleepsAndWakesWhenItsFloorGoes) {
    const Ref<SceneObject> floor = Floor();
    std::vector<Ref<RigidBody>> bodies;
    for (const char* shape : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {axis: Z}",
                              "MeshCollider: {mesh: {box: 1, round: 0.1}, convex: false}"})
        bodies.push_back(Body(Format("{{at: [{}, 3, 0], RigidBody: {{}}, {}}}", 3 * bodies.size(), shape)));
    // Lands on the first box, so it settles one unit higher.
    const Ref<RigidBody> stacked = Body("{at: [0, 5, 0], RigidBody: {}, BoxCollider: {}}");
    RunSeconds(4);
    for (const Ref<RigidBody>& body : bodies) {
        EXPECT_NEAR(body->position().y, 0.5f, 0.02f) << body->position().x;
        EXPECT_TRUE(body->sleeping()) << body->position().x;
    }
    EXPECT_NEAR(stacked->position().y, 1.5f, 0.02f);

    // The sphere is asleep by now, and being placed in mid-air has to wake it.
    bodies[1]->setPosition({3, 2, 7});
    RunSeconds(2);
    EXPECT_TRUE(Near(bodies[1]->position(), {3, 0.5f, 7}, 0.02f));

    // Sleeping bodies get no push from this, so losing their support must wake them; in one second
    // they fall about 4.9.
    floor->SetActive(false);
    RunSeconds(1);
    for (const Ref<RigidBody>& body : bodies)
        EXPECT_LT(body->position().y, -3);
    EXPECT_LT(stacked->position().y, -2);
}

TEST_F(Motion, BodiesSwitchModesAndAKinematicOnePushesASleeper) {
    Floor();
    const Ref<RigidBody> body = Body("{at: [0, 4, 0], BoxCollider: {}, RigidBody: {isKinematic: true}}");
    // Has no effect on a kinematic body, nor may it be saved up for the time when the body is let
    // go.
    body->AddImpulse({9, 0, 0});
    RunSeconds(0.5f);
    body->setIsKinematic(false);
    RunSeconds(0.5f);
    body->setIsKinematic(true);
    RunSeconds(0.5f);
    // Just the middle half second is a fall: 9.81 * 0.5 * 0.5 / 2 = 9.81 / 8.
    EXPECT_TRUE(Near(body->position(), {0, 4 - 9.81f / 8, 0}, 0.02f));
    body->setIsKinematic(false);
    ASSERT_TRUE(RunUntil([&] { return body->sleeping(); }));

    const Ref<RigidBody> door =
        Body("{at: [-2, 1, 0], BoxCollider: {size: [1, 2, 4]}, RigidBody: {isKinematic: true}}");
    // The door travels 3 units, which brings its front face from -1.5 to 1.5 and the centre of the
    // pushed box to 2.
    for (int frame = 0; frame < 150; ++frame) {
        door->transform().Translate({0.02f, 0, 0});
        RunFrames();
    }
    EXPECT_NEAR(body->position().x, 2, 0.05f);
}

TEST_F(Motion, ABouncyBallComesBackUp) {
    Floor();
    const Ref<RigidBody> ball = Body("{at: [0, 4.5, 0], SphereCollider: {bounce: 0.5}, RigidBody: {}}");
    ASSERT_TRUE(RunUntil([&] { return ball->velocity().y > 1; }));
    // Upward speed turning negative marks the top of the bounce. Half the speed gives a quarter of
    // the height: a fall of 4 returns 1 above the resting height of 0.5.
    ASSERT_TRUE(RunUntil([&] { return ball->velocity().y < 0; }));
    EXPECT_NEAR(ball->position().y, 1.5f, 0.1f);
}

TEST_F(Motion, AScaleTweenedThroughZeroOrANaNHarmsNothing) {
    Floor();
    const Ref<RigidBody> witness = Body("{at: [0, 0.5, 0], BoxCollider: {}, RigidBody: {}}");
    const Ref<RigidBody> body = Body(R"({at: [3, 0.5, 0], BoxCollider: {}, SphereCollider: {radius: 0.3},
                                         MeshCollider: {mesh: {box: 0.5}}, RigidBody: {}})");
    // Goes from 1 through exactly 0 to -1, so the colliders vanish and come back mirrored.
    for (int frame = 60; frame >= -60; --frame) {
        body->transform().setLocalScale(Vec3(float(frame) / 60));
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);

    const float nan = std::nanf("");
    body->AddImpulse({nan, 0, 0});
    body->setVelocity({0, nan, 0});
    body->transform().setLocalScale({1, 0, 1});
    RunFrames(5);
    EXPECT_TRUE(IsFinite(body->position()));
    // This spot overlaps the witness, which must not be shoved while the scale is NaN.
    body->setPosition({0, 1, 0});
    body->transform().setLocalScale({nan, 1, 1});
    RunFrames(5);
    // A valid pose has to bring the body back fully: it falls and lands like a new one.
    body->transform().SetLocalPose({3, 2, 0}, {}, Vec3(1));
    RunSeconds(2);
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
    EXPECT_TRUE(Near(witness->position(), {0, 0.5f, 0}, 0.02f));
}

TEST_F(Motion, ARagdollFallsInOnePieceWithinItsLimitsAndComesToRest) {
    Floor();
    WriteAsset("Limb.yaml", R"({layer: Ragdoll, RigidBody: {isKinematic: true}, RagdollJoint: {swingLimit: 40},
                                CapsuleCollider: {radius: 0.1, height: 0.5, center: [0, 0.25, 0], isTrigger: true}})");
    const Ref<SceneObject> hips = Spawn(R"({at: [0, 1, 0], layer: Ragdoll, RigidBody: {isKinematic: true, mass: 3},
        BoxCollider: {size: 0.3, isTrigger: true}, children: [
          {use: Limb, name: Chest, at: [0, 0.2, 0], children: [{use: Limb, name: Arm, at: [0.2, 0.4, 0], turn: [0, 0, -90]}]},
          {use: Limb, name: Leg, at: [0.1, -0.1, 0], turn: [0, 0, 180]}]})");
    RunSeconds(0.5f);
    const auto bones = hips->GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& bone : bones) {
        bone->setIsKinematic(false);
        bone->Get<Collider>()->setIsTrigger(false);
        // The hips have a mass of 3, so the same impulse starts them more slowly than the limbs
        // and the joints have to make up the difference.
        bone->AddImpulse({2, 2, 6});
    }
    ASSERT_TRUE(RunUntil([&] { return bones[0]->sleeping(); }));

    EXPECT_GT(bones[0]->position().z, 2);
    for (const Ref<RigidBody>& bone : bones)
        EXPECT_NEAR(bone->position().y, 0.2f, 0.2f);
    EXPECT_TRUE(Near(hips->transform().Find("Chest/Arm")->localPosition(), {0.2f, 0.4f, 0}, 0.01f));
    // The swing limit of 40 degrees plus 3 of slack. The leg is built upside down, hence the
    // negated axis below.
    EXPECT_LT(Angle(hips->transform().Find("Chest")->up(), hips->transform().up()), 43);
    EXPECT_LT(Angle(hips->transform().Find("Leg")->up(), -hips->transform().up()), 43);
}

TEST_F(Motion, ASleeperIsNotDraggedByTheBodyAboveIt) {
    Floor();
    // The child has a body of its own, so the parent's rolling must not carry it along, although
    // it hangs below it in the hierarchy.
    const Ref<RigidBody> parent = Body(R"({at: [0, 0.5, 0], SphereCollider: {}, RigidBody: {},
                                           children: [{name: Child, at: [3, 0, 0], BoxCollider: {}, RigidBody: {}}]})");
    RunSeconds(1);
    parent->AddImpulse({0, 0, 3});
    RunSeconds(2);
    EXPECT_GT(parent->position().z, 2);
    EXPECT_TRUE(Near(parent->transform().Find("Child")->position(), {3, 0.5f, 0}, 0.01f));
}

TEST_F(Motion, TwoRunsOfAHeapEndTheSame) {
    const auto run = [this] {
        Relaunch();
        Floor();
        const auto bricks = Spawn(R"(children:
          - {at: [0, 1, 0], BoxCollider: {}, RigidBody: {}, repeat: {grid: [3, 4, 2], step: 1.1, stagger: [0.4, 0, 0.3]}})")
                                ->GetAllInChildren<RigidBody>();
        for (const Ref<RigidBody>& brick : bricks)
            brick->AddImpulse({Random::Range(-2.0f, 2.0f), 3, Random::Range(-2.0f, 2.0f)});
        RunSeconds(3);
        std::vector<Vec3> positions;
        for (const Ref<RigidBody>& brick : bricks)
            positions.push_back(brick->position());
        return positions;
    };
    // Compared without tolerance. Relaunch has to restart the random numbers too, or the impulses
    // would differ.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace ember
