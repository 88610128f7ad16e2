/*
 * Places the molten surface between two markers, either at a given share or in a sweep over
 * several frames.
 */
#include "levelend/economy/MeltCtrl.h"

#include "platform/content/Fields.h"

namespace ember {

void MeltCtrl::Describe(Fields<MeltCtrl>& fields) {
    fields.Require("meltVolumeTrans", &MeltCtrl::meltVolumeTrans);
    fields.Require("lowVolumeTrans", &MeltCtrl::lowVolumeTrans);
    fields.Require("highVolumeTrans", &MeltCtrl::highVolumeTrans);
}
REGISTER_COMPONENT(MeltCtrl);

void MeltCtrl::OnStart() {
    // The markers are hidden, but ShowMeltVolume still reads their transforms.
    SetActive(lowVolumeTrans, false);
    SetActive(highVolumeTrans, false);
    SetActive(meltVolumeTrans, true);
}

void MeltCtrl::ShowMeltVolume(float value) {
    meltVolumeTrans->setLocalPosition(Lerp(lowVolumeTrans->localPosition(), highVolumeTrans->localPosition(), value));
    meltVolumeTrans->setLocalScale(Lerp(lowVolumeTrans->localScale(), highVolumeTrans->localScale(), value));
}

Routine MeltCtrl::IEMeltVolume(float from, float to, float time) {
    return SweepLevel(from, to, time, Bind(&MeltCtrl::ShowMeltVolume));
}

Routine SweepLevel(float from, float to, float time, std::function<void(float)> show) {
    // The timer advances before the level is shown, so the last step reaches the end: with a time
    // of 1 and frames of 0.25 seconds, it shows 1/4, 1/2, 3/4 and the whole way. With a time of 0,
    // show is not called.
    for (float timer = 0; timer < time;) {
        timer += Time::deltaTime();
        show(Lerp(from, to, timer / time));
        co_await NextFrame{};
    }
}

}  // namespace ember
