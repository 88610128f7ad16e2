/*
 * Times the widget system on one fixed panel: an idle frame, a hit test, painting into quads and
 * the first look-up of a glyph. Panel builds the canvas with its buttons and labels and runs a
 * frame; each benchmark makes a fresh one and times a single operation on it.
 */
#include "platform/app/App.h"
#include "platform/content/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/GlyphAtlas.h"
#include "platform/widgets/GraphicEffects.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"

#include <benchmark/benchmark.h>

namespace ember {
namespace {

/// A world with a grid of thirty labelled buttons.
struct Panel {
    Panel() {
        Resources::SetRoots({App::programFolder() / "assets"});
        canvas = SceneObject::Create("Panel")->Add<Canvas>();
        canvas->Add<GraphicRaycaster>();
        canvas->Add<GridLayoutGroup>();
        for (int i = 0; i < 30; ++i) {
            const Ref<SceneObject> button = SceneObject::Create("Button", canvas->transform());
            button->Add<Image>()->radius = 20;
            button->Add<Button>();
            const Ref<SceneObject> label = SceneObject::Create("Label", button->transform());
            label->Add<Text>()->setText("Level " + std::to_string(i));
            label->Add<Outline>();
        }
        // The components added above get their first frame here, so its cost stays out of the
        // timed loops.
        world.RunFrame();
    }

    // Declared first, so it exists before the constructor fills it and outlives the canvas
    // reference.
    World world;
    Ref<Canvas> canvas;
};

void IdleFrame(benchmark::State& state) {
    Panel panel;
    for (auto _ : state)
        panel.world.RunFrame();
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void HitTest(benchmark::State& state) {
    const Panel panel;
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::RaycastAll({270, 900}));
}
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);

void PaintQuads(benchmark::State& state) {
    const Panel panel;
    QuadList quads;
    for (auto _ : state) {
        // Emptied each time, so that the list does not grow with the iterations.
        quads.Clear();
        panel.canvas->Paint(quads, nullptr);
    }
}
BENCHMARK(PaintQuads)->Unit(benchmark::kMicrosecond);

void FirstUseOfAChineseCharacter(benchmark::State& state) {
    const Panel panel;
    auto& atlas = World::Use<GlyphAtlas>();
    char32_t character = U'金';
    // A look-up before the loop keeps one-time set-up out of the timing.
    atlas.Find({}, character);
    // Stepping to the next code point makes each look-up a new character.
    for (auto _ : state)
        benchmark::DoNotOptimize(&atlas.Find({}, ++character));
}
// The count is fixed because each iteration uses up a character: 300 steps from U+91D1 end at
// U+92FD, still among the CJK ideographs.
BENCHMARK(FirstUseOfAChineseCharacter)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
