#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Calms a body that has come loose, so that it lies where it falls.
class StayObj : public Component {
public:
    Routine IEStay();

private:
    void OnStart() override { StartRoutine(IEStay()); }
    void OnHitBegin(const Hit& hit) override;
};

}  // namespace ember
