/*
 * Checks which touch and hit callbacks reach which objects, in what order and how often, and what
 * queries return. Listeners record what they hear while frames run, and the record is compared as
 * a whole, so a missing or an extra callback fails. Several tests change the scene from inside a
 * callback, where the pair being reported may vanish. Queries are tested without frames in
 * between, as they must see changes at once.
 */
#include "PhysicsTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Touches = PhysicsTest;

// Reaches from -1 to 1 and has no body, so whatever touches it must bring one.
const char* const kZone = "{name: Zone, BoxCollider: {size: 2, isTrigger: true}}";
const char* const kProbe = "{name: Probe, SphereCollider: {}, RigidBody: {isKinematic: true}}";

TEST_F(Touches, BeginOnceStayEachStepAndEndOnceOnBothSides) {
    const Ref<Listener> zone = Listen(kZone);
    const Ref<Listener> probe = Listen(kProbe);
    RunSeconds(1);
    // The step in which the touch begins also counts as a stay, so one second gives 240.
    EXPECT_EQ(zone->stays, 60 * kStepsPerFrame);
    EXPECT_EQ(probe->stays, zone->stays);

    // The zone's edge is 0.57 away from the centre, more than the probe's radius of 0.5.
    probe->transform().setPosition({1.4f, 1.4f, 0});  // Their boxes still overlap.
    RunFrames(5);
    EXPECT_THAT(zone->heard, ElementsAre("begin Probe", "end Probe"));
    EXPECT_THAT(probe->heard, ElementsAre("begin Zone", "end Zone"));
    EXPECT_EQ(zone->stays, 60 * kStepsPerFrame);
}

TEST_F(Touches, NeedATriggerABodyAndLayersThatMeet) {
    // Two cases rest on the exact shape: the sphere at (1.5, 1.5) is 0.71 from the zone's edge
    // with a radius of 0.6, and the ring of radius 2 passes round the zone, which its convex hull
    // would cover.
    const std::pair<const char*, bool> cases[]{
        {"{BoxCollider: {}}", false},
        {"{BoxCollider: {isTrigger: true}}", false},
        {"{BoxCollider: {isTrigger: true}, RigidBody: {isKinematic: true}}", true},
        {"{RigidBody: {useGravity: false}, children: [{CapsuleCollider: {}}]}", true},
        {"{MeshCollider: {mesh: {sphere: 0.2}}, RigidBody: {isKinematic: true}}", true},
        {"{at: [1.5, 1.5, 0], MeshCollider: {mesh: {sphere: 0.6}}, RigidBody: {isKinematic: true}}", false},
        {"{MeshCollider: {mesh: {torus: [2, 0.2]}, convex: false}, RigidBody: {isKinematic: true}}", false},
        {"{MeshCollider: {mesh: {torus: [1, 0.2]}, convex: false}, RigidBody: {isKinematic: true}}", true},
        {"{layer: Ignore Raycast, BoxCollider: {}, RigidBody: {isKinematic: true}}", false},
        {"{BoxCollider: {enabled: false}, RigidBody: {isKinematic: true}}", false},
    };
    const Ref<Listener> zone = Listen(kZone);
    for (const auto& [yaml, touches] : cases) {
        zone->heard.clear();
        const Ref<SceneObject> other = Spawn(yaml);
        RunFrames();
        Destroy(other);
        // Clears the object away before the next case. Destroying it sends no end, so a touch
        // leaves one entry.
        RunFrames();
        EXPECT_EQ(zone->heard.size(), touches ? 1u : 0u) << yaml;
    }
}

TEST_F(Touches, GoToTheCollidersObjectAndHitsAlsoToTheBodys) {
    Floor();
    Spawn(kZone);
    const Ref<Listener> body = Listen("{at: [0, 3, 0], RigidBody: {}, children: [{name: Foot, SphereCollider: {}}]}");
    // The collider belongs to the child, so the child hears both the zone and the floor, while the
    // body's object hears just the floor.
    const Ref<Listener> foot = body->transform().Find("Foot")->Add<Listener>();
    RunSeconds(2);
    EXPECT_THAT(foot->heard, ElementsAre("begin Zone", "hit Floor"));
    body->Get<RigidBody>()->AddImpulse({0, 3, 0});
    RunFrames(5);
    EXPECT_THAT(body->heard, ElementsAre("hit Floor", "left Floor"));
}

TEST_F(Touches, SurviveWhateverAHookDoesToTheOtherCollider) {
    struct Case {
        const char* what;
        std::function<void(Collider&)> change;
        // Destroying, deactivating or disabling the other collider brings no end. Losing the body,
        // changing to a layer that does not meet the zone's or moving away does bring one.
        std::vector<std::string> heard;
    };
    const Case cases[]{
        {"destroy", [](Collider& c) { Destroy(c.object()); }, {"begin Probe"}},
        {"deactivate", [](Collider& c) { c.object().SetActive(false); }, {"begin Probe"}},
        {"disable", [](Collider& c) { c.setEnabled(false); }, {"begin Probe"}},
        {"remove the body", [](Collider& c) { Destroy(c.attachedBody()); }, {"begin Probe", "end Probe"}},
        {"relayer",
         [](Collider& c) { c.object().setLayer(Layers::Index("Ignore Raycast")); },
         {"begin Probe", "end Probe"}},
        {"reparent",
         [](Collider& c) { c.transform().SetParent(SceneObject::Create("Bag")->transform()); },
         {"begin Probe"}},
        {"let go", [](Collider& c) { c.attachedBody()->setIsKinematic(false); }, {"begin Probe"}},
        {"move and ask",
         [](Collider& c) {
             c.transform().setPosition({50, 0, 0});
             // Asked from inside the callback, the query must already find the collider in its new
             // place.
             EXPECT_EQ(Physics::OverlapSphere({50, 0, 0}, 1).size(), 1u);
         },
         {"begin Probe", "end Probe"}},
    };
    for (const Case& test : cases) {
        const Ref<Listener> zone = Listen(kZone);
        const Ref<SceneObject> probe = Spawn(kProbe);
        zone->onTouch = test.change;
        RunFrames(4);
        EXPECT_EQ(zone->heard, test.heard) << test.what;
        Destroy(zone->object());
        // The hook may have destroyed the probe already, so a second Destroy has to be accepted.
        Destroy(probe);
        RunFrames();
    }
}

TEST_F(Touches, ATriggerThatTurnsSolidInsideItsTouchStopsTheRunner) {
    Floor();
    const Ref<Listener> wall = Listen("{at: [0, 1, 3], BoxCollider: {size: [4, 2, 1], isTrigger: true}}");
    wall->onTouch = [wall](Collider&) { wall->Get<Collider>()->setIsTrigger(false); };
    const Ref<RigidBody> runner = Runner({0, 5});
    RunSeconds(2);
    // Turning solid ends the trigger touch and starts a hit for the same pair.
    EXPECT_THAT(wall->heard, ElementsAre("begin Runner", "end Runner", "hit Runner"));
    // The wall's face is at z = 2.5 and the runner's radius is 0.3.
    EXPECT_TRUE(Near(runner->position(), {0, 0, 2.2f}, 0.01f));
}

TEST_F(Touches, APickupThatTakesItselfAwayIsStillHeardOnce) {
    const Ref<Listener> coin = Listen(kZone);
    // Both probes reach the coin in the same step. The first must still get its begin, and the
    // second must hear nothing from a coin that is gone.
    coin->onTouch = [coin](Collider&) { Destroy(coin->object()); };
    const Ref<Listener> first = Listen(kProbe);
    const Ref<Listener> second = Listen(kProbe);
    RunFrames(2);
    EXPECT_THAT(first->heard, ElementsAre("begin Zone"));
    EXPECT_THAT(second->heard, IsEmpty());
}

TEST_F(Touches, StayReachesAComponentAddedToARestingPair) {
    const Ref<SceneObject> zone = Spawn(kZone);
    Spawn(kProbe);
    RunFrames(3);
    const Ref<Listener> late = zone->Add<Listener>();
    RunFrames(2);
    // The pair has been touching for three frames, so the newcomer gets stays from its first step
    // on.
    EXPECT_EQ(late->stays, 2 * kStepsPerFrame);
}

TEST_F(Touches, ANailUnderARunnerFollowsItAndItsOwnScale) {
    Floor();
    const Ref<RigidBody> runner = Runner({0, 2});
    const Ref<SceneObject> nail = Spawn(R"({name: Nail, at: [0, 1, 0], RigidBody: {isKinematic: true},
                                            BoxCollider: {size: [0.2, 0.2, 1], center: [0, 0, 0.5]}})");
    nail->transform().SetParent(runner->transform());
    const Ref<Listener> gate = Listen("{at: [0, 1, 6], BoxCollider: {isTrigger: true}}");
    RunSeconds(1);
    // The runner is at z = 2 and the nail's tip at 3, well short of the gate's face at 5.5.
    EXPECT_THAT(gate->heard, IsEmpty());
    // The tip is now 3.4 ahead of the runner: after one frame it is at 5.43, after five at 5.57,
    // past the face.
    nail->transform().setLocalScale({1, 1, 3.4f});
    RunFrames(1);
    EXPECT_THAT(gate->heard, IsEmpty());
    RunFrames(4);
    EXPECT_THAT(gate->heard, ElementsAre("begin Nail"));
    // The nail sits inside its own runner and must not push it or slow it down.
    EXPECT_TRUE(Near(runner->position(), {0, 0, 2 * 65 / 60.0f}, 0.01f));
}

TEST_F(Touches, QueriesGoByMaskAndSeeMovesAtOnce) {
    const Ref<SceneObject> floor = Floor();
    const Ref<SceneObject> ball = Spawn("{at: [0, 3, 0], layer: Enemy, SphereCollider: {isTrigger: true}}");
    const Vec3 above{0, 10, 0};

    const auto hit = Physics::Raycast(above, -kUp, 10000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball->Get<Collider>());
    EXPECT_TRUE(Near(hit->point, {0, 3.5f, 0}, 0.005f));
    EXPECT_TRUE(Near(hit->normal, kUp, 0.02f));
    EXPECT_NEAR(Physics::Raycast(above, -kUp, 20, Layers::Mask("Ground")).value().distance, 10, 0.005f);
    EXPECT_NEAR(Physics::Raycast(above, -kUp, 20, LayerMask::All(), Triggers::Skip).value().distance, 10, 0.005f);
    // Starts inside the ball, which is passed over, so the ray reaches the floor.
    EXPECT_NEAR(Physics::Raycast({0, 3, 0}, -kUp, 20).value().distance, 3, 0.005f);
    // The ball's top is 6.5 away, beyond the range.
    EXPECT_FALSE(Physics::Raycast(above, -kUp, 6));
    // A ray without direction hits nothing.
    EXPECT_FALSE(Physics::Raycast(above, {}, 20));

    ball->transform().setPosition({5, 1, 0});
    // No frame has run since the move. The order matters here: the floor comes before the ball.
    EXPECT_THAT(Physics::OverlapSphere({4, 1, 0}, 1.1f), ElementsAre(floor->Get<Collider>(), ball->Get<Collider>()));
    // The centres are 1.41 apart and the radii add up to 1.3.
    EXPECT_THAT(Physics::OverlapSphere({4, 2, 0}, 0.8f), IsEmpty());
    // The turn lays the long side along x, where it reaches the ball; unturned it would run along
    // z and miss.
    EXPECT_EQ(Physics::OverlapBox({0, 1, 0}, {0.1f, 0.1f, 10}, FromEuler({0, 90, 0})).size(), 1u);
    Destroy(ball);
    EXPECT_THAT(Physics::OverlapSphere({5, 1, 0}, 1, Layers::Mask("Enemy")), IsEmpty());
}

}  // namespace
}  // namespace ember
