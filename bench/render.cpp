/*
 * Measures the frame time of a full scene, from simulation to finished drawing, with a hidden
 * display and a temporary data folder. The scene is loaded and warmed up before timing starts.
 * Scene and draw statistics are reported beside the times.
 */
#include "platform/app/App.h"
#include "platform/app/TemporaryFolder.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace ember {
namespace {

/// A whole frame of the showcase at 540 x 960: simulated, and drawn to completion. The budget is 12 ms, not smoothed.
void ShowcaseFrame(benchmark::State& state) {
    const TemporaryFolder data;
    App app({data.path()});
    const Display display({.visible = false});
    Graphics graphics;
    graphics.setSmooth(state.range(0) != 0);
    Scenes::LoadNow("Showcase");

    const auto frame = [&] {
        app.world().RunFrame();
        graphics.Draw();
        graphics.Finish();
    };
    // One second of frames keeps first-use costs out of the measurement.
    for (int warmUp = 0; warmUp < Time::kFramesPerSecond; ++warmUp)
        frame();
    for (auto _ : state)
        frame();

    // Read after the loop, so that gathering the figures costs no measured time.
    state.counters["renderers"] = double(World::Use<RenderScene>().renderers().size());
    state.counters["calls"] = graphics.stats().drawCalls;
    state.counters["triangles"] = graphics.stats().triangles;
    state.counters["shadowTriangles"] = graphics.stats().shadowTriangles;
}
// Wall-clock time counts the wait in Finish, which CPU time could miss.
BENCHMARK(ShowcaseFrame)
    ->ArgName("smooth")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
