/*
 * Times three operations that change geometry at run time: a boolean cut, a slice and a dig. Each
 * benchmark sets up its objects in a BenchWorld of its own; the loop then repeats the operation
 * and runs frames after it.
 */
#include "BenchWorld.h"
#include "platform/geometry/DiggableTerrain.h"
#include "platform/geometry/MeshBoolean.h"
#include "platform/geometry/MeshSlicer.h"

// Each iteration includes the frames in which physics takes in the result.
namespace ember {
namespace {

void PierceABrickWall(benchmark::State& state) {
    BenchWorld world;
    const MeshBoolean cut{
        .target = world.Spawn(R"(MeshRenderer: {mesh: {box: [0.95, 0.45, 0.6], round: 0.06, at: [-3, 0, 0],
                                                       repeat: {grid: [7, 7, 2], step: [1, 0.5, 0.65]}}})"),
        .brush = world.Spawn("{at: [0, 1.2, 0], MeshRenderer: {mesh: {capsule: 1, height: 6, axis: z, sides: 16}}}")};
    for (auto _ : state) {
        // The result is destroyed at once, so results do not pile up from one iteration to the
        // next.
        Destroy(cut.Perform());
        world.RunFrames();
    }
}
BENCHMARK(PierceABrickWall)->Unit(benchmark::kMillisecond);

void SliceAnEnemy(benchmark::State& state) {
    BenchWorld world;
    const Ref<SceneObject> enemy = world.Template("{use: Characters/Grunt, MeshSlicer: {}}");
    for (auto _ : state) {
        Instantiate(enemy)->Get<MeshSlicer>()->Slice();
        world.RunFrames();
        // Clears all roots, not only the instance, so that what one slice leaves behind does not
        // burden the next iteration.
        for (const Ref<SceneObject>& root : World::roots())
            Destroy(root);
    }
}
BENCHMARK(SliceAnEnemy)->Unit(benchmark::kMillisecond);

void DigSnow(benchmark::State& state) {
    BenchWorld world;
    DiggableTerrain& snow = *world.Spawn("{DiggableTerrain: {}, TerrainCollider: {}}")->Get<DiggableTerrain>();
    for (auto _ : state) {
        // The same spot is dug in each iteration.
        snow.Modify({.position = {0, 0.5f, -1}, .size = 2});
        world.RunFrames(2);
    }
}
BENCHMARK(DigSnow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
