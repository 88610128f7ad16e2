/*
 * Turns a temperature into two colours, the glow and the body, and puts them on a list of
 * renderers. UpdateHeat works out both targets and either sets them at once or starts a routine
 * that fades towards them. The list may be replaced from outside, as Player does on a bolt swap,
 * so the fade works on its own copy.
 */
#include "level/player/NailHeatController.h"

#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr std::string_view kEmission = "_EmissionColor";

/// Climbs half the way, then jumps, so that reaching a heat level shows.
float StepUp(int reached, int needed) {
    // With 800 needed, 400 gives 0.5 and is halved to 0.25, 799 gives just under 0.5, and 800
    // gives 1. The needed value must not be 0. Results below 0 or above 1 are passed on as they
    // are.
    const float share = float(reached) / float(needed);
    return share < 1 ? share / 2 : share;
}

void Tint(Renderer& renderer, const Color& emission, const Color& body) {
    renderer.material().SetColor(kEmission, emission);
    renderer.material().color = body;
}

}  // namespace

void NailHeatController::Describe(Fields<NailHeatController>& fields) {
    fields.Add("nailRenderers", &NailHeatController::nailRenderers);
    fields.Add("minColor", &NailHeatController::minColor);
    fields.Add("maxColor", &NailHeatController::maxColor);
    fields.Add("maxMainColor", &NailHeatController::maxMainColor);
    fields.Add("level2Temperature", &NailHeatController::level2Temperature);
    fields.Add("level3Temperature", &NailHeatController::level3Temperature);
}
REGISTER_COMPONENT(NailHeatController);

void NailHeatController::OnCreate() {
    m_Player = GetInParents<Player>();
}

void NailHeatController::OnStart() {
    // A list that was filled before the start is kept.
    if (nailRenderers.empty())
        nailRenderers = GetAllInChildren<Renderer>();
}

void NailHeatController::UpdateHeat(int temperature, bool anim) {
    progress = StepUp(temperature, level2Temperature);
    const Color emission = Lerp(minColor, maxColor, progress);
    // The body colour starts to move only above the second level: at 1150 the share is 350 of 700,
    // halved to 0.25. Below that level the share is negative, and the body stays white because
    // Lerp holds at its ends.
    const Color body =
        Lerp(kWhite, maxMainColor, StepUp(temperature - level2Temperature, level3Temperature - level2Temperature));
    if (anim) {
        // Two fades at once would write different colours to the same renderers, so the newest
        // replaces the one under way.
        StopAllRoutines();
        StartRoutine(IERendererEmissionColor(emission, body, kFadeTime));
        return;
    }
    for (const Ref<Renderer>& renderer : nailRenderers) {
        if (renderer)
            Tint(*renderer, emission, body);
    }
}

Routine NailHeatController::IERendererEmissionColor(Color targetColor, Color targetMainColor, float time) {
    // A bolt swap replaces the list while this waits.
    const std::vector<Ref<Renderer>> renderers = nailRenderers;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        // The start colours are read once, before the wait, from what the renderer shows now. A
        // fade that follows an interrupted one therefore carries on without a jump.
        const Color emission = renderer->material().GetColor(kEmission);
        const Color body = renderer->material().color;
        for (float timer = 0; timer < time;) {
            timer += Time::deltaTime();
            co_await NextFrame{};
            // The renderer may be destroyed during the wait, hence the second check. The last pass
            // has a share of 1 or more and so lands on the target.
            if (renderer)
                Tint(*renderer, Lerp(emission, targetColor, timer / time), Lerp(body, targetMainColor, timer / time));
        }
    }
}

}  // namespace ember
