#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// A light haptic pulse behind a switch of its own.
class VibrationController : public Component {
public:
    bool vibrate = false;

    static void Describe(Fields<VibrationController>& fields);
    /// The one created last.
    static Ref<VibrationController> instance() { return s_Instance; }

    void Impact();

private:
    void OnCreate() override { s_Instance = this; }

    static inline Ref<VibrationController> s_Instance;
};

}  // namespace ember
