/*
 * Holds the settings and the clock of a melt preview, where the change handlers merely store a
 * number for the next OnFrame to use.
 */
#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshRenderer;
class SkinnedMeshRenderer;

/// Melts an object down and brings it back, to try the melt material's settings on.
class MeltSamplePlayer : public Component {
public:
    // None leaves the object whole, at rate 0. Nothing returns to None after a start: a finished
    // Melt stays at 1 and a finished Appear at 0.
    enum class State { None, Melt, Appear };

    Ref<Transform> meltObject;
    std::vector<Ref<MeshRenderer>> meltMeshes;
    std::vector<Ref<SkinnedMeshRenderer>> meltSkinnedMeshes;
    float meltDuration = 5;
    float meltHeight = 2;
    float spreadPower = 2.2f;
    float tiltAngle = 15;

    static void Describe(Fields<MeltSamplePlayer>& fields);

    void StartMelt() { Start(State::Melt); }
    void StartAppear() { Start(State::Appear); }
    // Also acts on a running melt: 2 seconds into 5 is 0.4, and a change to 4 makes it 0.5 at
    // once.
    void DurationValueChange(float value) { meltDuration = value; }
    void MeltHeightChange(float value) { meltHeight = value; }
    void TiltAngleChange(float value) { tiltAngle = value; }
    void SpreadPowerChange(float value) { spreadPower = value; }

private:
    void OnFrame() override;
    void Start(State state);

    State m_State = State::None;
    float m_MeltTime = 0;
};

}  // namespace ember
