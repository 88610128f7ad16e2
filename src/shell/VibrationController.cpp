/*
 * Lets content switch the pulse through the vibrate field and call Impact by name; without the
 * switch, Impact does nothing.
 */
#include "shell/VibrationController.h"

#include "platform/content/Fields.h"
#include "platform/services/Haptics.h"

namespace ember {

void VibrationController::Describe(Fields<VibrationController>& fields) {
    fields.Add("vibrate", &VibrationController::vibrate);
    fields.Handler("Impact", &VibrationController::Impact);
}
REGISTER_COMPONENT(VibrationController);

void VibrationController::Impact() {
    if (vibrate)
        Haptics::Play(Haptics::Pulse::Light);
}

}  // namespace ember
