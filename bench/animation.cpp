/*
 * Times two costs of animated characters: a full world frame with a crowd of them, and the
 * conversion of one model into a mesh. Both do their loading before the timed loop.
 */
#include "platform/app/App.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

namespace ember {
namespace {

/// One frame of thirty grunts that stand at the given distance from the camera.
void CrowdFrame(benchmark::State& state) {
    World world;
    Resources::SetRoots({App::programFolder() / "assets"});
    SceneObject::Create("Camera")->Add<Camera>();
    const Ref<SceneObject> grunt = Resources::Require<SceneObject>("Characters/Grunt");
    // x runs from -15 to 14 in one row; the benchmark argument, 10 or 100, is z.
    for (int i = 0; i < 30; ++i)
        Instantiate(grunt, {.position = Vec3(i - 15, 0, state.range())});
    for (auto _ : state)
        world.RunFrame();
}
BENCHMARK(CrowdFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BuildSkin(benchmark::State& state) {
    World world;
    Resources::SetRoots({App::programFolder() / "assets"});
    // Read once, outside the loop: only the conversion from node to mesh is timed.
    const Node& model = *Resources::LoadNode("Characters/Models/Builder");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAs<Mesh>(model));
}
BENCHMARK(BuildSkin)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
