/*
 * Drives the melt material of a set of renderers from one clock. The Start handlers reset the
 * clock and choose a direction; OnFrame turns the time into a rate from 0 to 1 and writes it, with
 * the current settings, to the materials of both mesh lists.
 */
#include "devtools/MeltSamplePlayer.h"

#include "platform/content/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ember {

void MeltSamplePlayer::Describe(Fields<MeltSamplePlayer>& fields) {
    fields.Require("meltObject", &MeltSamplePlayer::meltObject);
    fields.Add("meltMeshes", &MeltSamplePlayer::meltMeshes);
    fields.Add("meltSkinnedMeshes", &MeltSamplePlayer::meltSkinnedMeshes);
    fields.Add("meltDuration", &MeltSamplePlayer::meltDuration);
    fields.Add("meltHeight", &MeltSamplePlayer::meltHeight);
    fields.Add("spreadPower", &MeltSamplePlayer::spreadPower);
    fields.Add("tiltAngle", &MeltSamplePlayer::tiltAngle);
    fields.Handler("StartMelt", &MeltSamplePlayer::StartMelt);
    fields.Handler("StartAppear", &MeltSamplePlayer::StartAppear);
    fields.Handler("DurationValueChange", &MeltSamplePlayer::DurationValueChange);
    fields.Handler("MeltHeightChange", &MeltSamplePlayer::MeltHeightChange);
    fields.Handler("TiltAngleChange", &MeltSamplePlayer::TiltAngleChange);
    fields.Handler("SpreadPowerChange", &MeltSamplePlayer::SpreadPowerChange);
}
REGISTER_COMPONENT(MeltSamplePlayer);

// Starts from the beginning of the chosen direction, wherever the last one stood: StartAppear in
// the middle of a melt begins fully melted.
void MeltSamplePlayer::Start(State state) {
    m_MeltTime = 0;
    m_State = state;
}

void MeltSamplePlayer::OnFrame() {
    m_MeltTime += Time::deltaTime();
    // The clock runs on past the duration, and the clamp holds the end. With a duration of 5,
    // after 2 seconds progress is 0.4: the rate is 0.4 when melting and 0.6 when appearing.
    const float progress = Clamp01(m_MeltTime / meltDuration);
    const float rate = m_State == State::Melt ? progress : m_State == State::Appear ? 1 - progress : 0;

    // Runs in every state, None included, so a changed setting reaches the materials on the next
    // frame. Taking the base Renderer lets one lambda serve both lists.
    const auto apply = [&](const Ref<Renderer>& renderer) {
        for (std::size_t i = 0; i < renderer->materialCount(); ++i) {
            Material& material = renderer->material(i);
            material.SetVector("_ObjectBasePos", Vec4(meltObject->position(), 0));
            material.SetFloat("_MeltRate", rate);
            material.SetFloat("_TiltAngle", tiltAngle);
            material.SetFloat("_ObjectMeltHeight", meltHeight);
            material.SetFloat("_SpreadPower", spreadPower);
        }
    };
    std::ranges::for_each(meltMeshes, apply);
    std::ranges::for_each(meltSkinnedMeshes, apply);
}

}  // namespace ember
