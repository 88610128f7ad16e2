#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Spins its object.
class SelfRotate : public Component {
public:
    Vec3 rotate{0};    ///< The axis, in the object's own space.
    float speed = 10;  ///< Degrees a frame, whatever the time scale.

    static void Describe(Fields<SelfRotate>& fields);

private:
    void OnFrame() override;
};

}  // namespace ember
