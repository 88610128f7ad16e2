#pragma once

#include "level/ViewEntity.h"

namespace ember {

/// Lowers something tall through the track once the runner is past it, so that it does not hide him from the camera.
class SinkWhenPassed : public ViewEntity {
public:
    float passedAt = 1;  ///< How far along its own z the runner must be.
    float depth = 3.8f;  ///< How far it sinks before it is switched off.

    static void Describe(Fields<SinkWhenPassed>& fields);

private:
    void OnFrame() override;
    bool IsPassed() const;

    float m_Sunk = 0;
};

}  // namespace ember
