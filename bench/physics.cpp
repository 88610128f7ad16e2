/*
 * Times whole frames under different physics loads: a body that runs past resting objects, the
 * same among animated enemies, and bodies that fall. The first two share BuildTrack, which lays
 * the track, adds a Runner and lets the world settle before timing starts. Falling releases the
 * bodies of a template and is timed from the first frame.
 */
#include "BenchWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

// Each iteration is one frame of four steps, with all else that the frame does.
namespace ember {
namespace {

// At 8 units a second a lap takes 37.5 simulated seconds.
constexpr float kLap = 300;

/// Runs the first stretch of the track over and over.
class Runner : public Component {
    void OnPhysicsStep() override {
        RigidBody& body = *Get<RigidBody>();
        // Going back to the origin keeps the runner on the first lap, however long the track is.
        if (body.position().z > kLap)
            body.setPosition({});
        // The vertical part is kept, so gravity still acts; sideways motion is wiped out at each
        // step.
        body.setVelocity({0, body.velocity().y, 8});
    }
    void OnTouchStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

/// 400 bricks and 150 triggers for each lap of its length. Half of the bricks are dynamic, and asleep.
void BuildTrack(BenchWorld& world, int laps) {
    // For one lap, 31 ground slabs of length 10, centred at z 0 to 300, cover -5 to 305, so there
    // is floor until the runner is sent back. The bricks are 4 x 50 = 200 dynamic and 5 x 4 x 10 =
    // 200 kinematic. Format turns each doubled brace into a single one.
    world.Spawn(Format(R"(children:
      - {{layer: Ground, BoxCollider: {{size: [30, 1, 10], center: [0, -0.5, 0]}}, repeat: {{count: {0}, step: [0, 0, 10]}}}}
      - {{at: [0, 1, 0], BoxCollider: {{isTrigger: true}}, repeat: {{count: {1}, step: [0, 0, 2]}}}}
      - {{at: [2, 0.5, 0], BoxCollider: {{}}, RigidBody: {{}}, repeat: {{grid: [4, 1, {2}], step: [1.1, 0, 6]}}}}
      - {{at: [-6, 0.5, 0], layer: Block, BoxCollider: {{}}, RigidBody: {{isKinematic: true}},
          repeat: {{grid: [5, 4, {3}], step: [1, 1, 30]}}}})",
                       30 * laps + 1, 150 * laps, 50 * laps, 10 * laps));
    world
        .Spawn(
            R"({RigidBody: {constraints: [FreezeRotation]}, CapsuleCollider: {center: [0, 0.8, 0], radius: 0.3, height: 1.6},
                   children: [{at: [0, 1, 1.5], RigidBody: {isKinematic: true},
                               MeshCollider: {mesh: {cylinder: 0.2, height: 2, axis: z}, isTrigger: true}}]})")
        ->Add<Runner>();
    // Gives the dynamic bricks time to come to rest, so that their settling is not timed.
    world.RunFrames(60);
}

void RunnerAmongRestingObjects(benchmark::State& state) {
    BenchWorld world;
    BuildTrack(world, int(state.range(0)));
    for (auto _ : state)
        world.RunFrames();
}
// Ten laps add resting objects beyond the runner's reach, which shows what their mere presence
// costs.
BENCHMARK(RunnerAmongRestingObjects)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void RunnerAmongAnimatedEnemies(benchmark::State& state) {
    BenchWorld world;
    BuildTrack(world, 1);
    // 48 enemies at steps of 6 stand from z 0 to 282, along the whole lap.
    world.Spawn("children: [{use: Characters/Grunt, at: [-1, 0, 0], repeat: {count: 48, step: [0, 0, 6]}}]");
    for (auto _ : state)
        world.RunFrames();
}
BENCHMARK(RunnerAmongAnimatedEnemies)->Unit(benchmark::kMicrosecond);

/// The two seconds after the bodies of a template are let go.
void Falling(benchmark::State& state, const char* yaml) {
    BenchWorld world;
    world.Spawn("{layer: Ground, BoxCollider: {size: [99, 1, 99], center: [0, -0.5, 0]}}");
    for (const Ref<RigidBody>& body : world.Spawn(yaml)->GetAllInChildren<RigidBody>()) {
        body->setIsKinematic(false);
        body->Get<Collider>()->setIsTrigger(false);
        body->AddForce({0, 2, 4}, ForceMode::VelocityChange);
    }
    for (auto _ : state)
        world.RunFrames();
}
// 8 x 5 x 1 = 40 bricks. The count is fixed because the load changes as they land: 120 frames at
// 60 a second are the two seconds.
BENCHMARK_CAPTURE(Falling, FortyBricks, R"(children: [{at: [0, 0.5, 0], layer: Ignore Raycast, BoxCollider: {},
                                                       RigidBody: {}, repeat: {grid: [8, 5, 1], step: 1}}])")
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Falling, ThreeRagdolls, R"(children: [{use: Characters/Grunt, Animator: {enabled: false},
                                                         repeat: {count: 3, step: [2, 0, 0]}}])")
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
