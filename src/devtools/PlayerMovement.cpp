/*
 * Moves a rigid body as a first-person walker. OnFrame reads the input, turns the body and the
 * camera, and leaves a push and a speed factor behind; OnPhysicsStep applies them as a force and
 * caps the speed.
 */
#include "devtools/PlayerMovement.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

constexpr float kTopWalkingSpeed = 2;

}  // namespace

void PlayerMovement::Describe(Fields<PlayerMovement>& fields) {
    fields.Add("runSpeed", &PlayerMovement::runSpeed);
    fields.Add("runMultiplier", &PlayerMovement::runMultiplier);
    fields.Add("horizontalSensitivity", &PlayerMovement::horizontalSensitivity);
    fields.Add("verticalSensitivity", &PlayerMovement::verticalSensitivity);
    fields.Add("playerMovingSpeed", &PlayerMovement::playerMovingSpeed);
    fields.Add("strafeSpeed", &PlayerMovement::strafeSpeed);
    fields.Add("rotationLimit", &PlayerMovement::rotationLimit);
    fields.Require("cam", &PlayerMovement::cam);
}
REGISTER_COMPONENT(PlayerMovement);

void PlayerMovement::OnStart() {
    m_Rigid = Get<RigidBody>();
}

void PlayerMovement::OnFrame() {
    transform().Rotate(kUp, Input::Axis("Mouse X") * horizontalSensitivity);
    // std::clamp needs its lower bound not above the upper, so a negative limit is made positive.
    // At a limit of 0 the camera stays level.
    const float limit = std::abs(rotationLimit);
    m_Pitch = std::clamp(m_Pitch + Input::Axis("Mouse Y") * verticalSensitivity, -limit, limit);
    // The body turns sideways and the camera alone tilts, so looking up or down does not tip the
    // walking direction.
    cam->setLocalEulerAngles({-m_Pitch, 0, 0});

    m_Push = {Input::Axis("Horizontal") * strafeSpeed, 0, Input::Axis("Vertical") * playerMovingSpeed};
    // Overwritten on each frame, so a value set through the fields does not last; runMultiplier is
    // the one to tune.
    runSpeed = Input::KeyHeld(Key::LeftShift) ? runMultiplier : 1;
}

void PlayerMovement::OnPhysicsStep() {
    m_Rigid->AddRelativeForce(m_Push * runSpeed);
    // The factor raises the cap along with the force: 2 when walking, 4 when running with a
    // multiplier of 2. The cap covers the whole velocity, falling included, and keeps its
    // direction.
    if (const float topSpeed = kTopWalkingSpeed * runSpeed; Length(m_Rigid->velocity()) > topSpeed)
        m_Rigid->setVelocity(Normalized(m_Rigid->velocity()) * topSpeed);
}

}  // namespace ember
