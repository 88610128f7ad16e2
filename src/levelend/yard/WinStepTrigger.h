#pragma once

#include "level/ViewEntity.h"

namespace ember {

/// A step of the finish ladder. The last one reached sets the reward, so one must lie behind the last wall.
class WinStepTrigger : public ViewEntity {
public:
    int multi = 1;
    Ref<SceneObject> hitFX;
    bool triggered = false;

    static void Describe(Fields<WinStepTrigger>& fields);

    /// Ends the run with this step's reward.
    void TriggeredEnd();

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
