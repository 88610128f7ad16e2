#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// A runner who was thrown back stands until the finger moves again. This shows a hint for as long as he waits.
class StandingHint : public Component {
public:
    Ref<SceneObject> hint;

    static void Describe(Fields<StandingHint>& fields);

private:
    void OnFrame() override;
    bool RunnerWaits() const;

    float m_Waited = 0;
};

}  // namespace ember
