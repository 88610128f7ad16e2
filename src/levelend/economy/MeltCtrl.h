#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// The molten metal in a smelter.
class MeltCtrl : public Component {
public:
    Ref<Transform> meltVolumeTrans;  ///< The surface.
    Ref<Transform> lowVolumeTrans;   ///< Its position and scale when empty.
    Ref<Transform> highVolumeTrans;  ///< The same when full.

    static void Describe(Fields<MeltCtrl>& fields);

    /// 0 is empty and 1 is full.
    void ShowMeltVolume(float value);
    void AnimToValue(float from, float to, float time) { StartRoutine(IEMeltVolume(from, to, time)); }
    Routine IEMeltVolume(float from, float to, float time);

private:
    void OnStart() override;
};

/// Shows a level that goes evenly from one value to another, one step a frame.
Routine SweepLevel(float from, float to, float time, std::function<void(float)> show);

}  // namespace ember
