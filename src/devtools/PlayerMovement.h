#pragma once

#include "platform/scene/Component.h"

namespace ember {

class RigidBody;

/// A first-person walker: the mouse looks, the keys walk, and the left shift key runs.
class PlayerMovement : public Component {
public:
    float runSpeed = 1;
    float runMultiplier = 2;
    float horizontalSensitivity = 2;
    float verticalSensitivity = 2;
    float playerMovingSpeed = 10;
    float strafeSpeed = 5;
    float rotationLimit = 0;  ///< Degrees up and down.
    Ref<Transform> cam;

    static void Describe(Fields<PlayerMovement>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<RigidBody> m_Rigid;
    float m_Pitch = 0;
    Vec3 m_Push;
};

}  // namespace ember
