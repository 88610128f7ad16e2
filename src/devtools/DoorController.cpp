/*
 * Runs a door that the player works with E from inside a trigger, and the key that unlocks it.
 * Touches set whether the player is in the zone; while he is, OnFrame derives the prompt and the
 * door's collider from the state and passes a key press to Operate, which picks the animation and
 * the next state. KeyController takes part only by setting gotKey on its door.
 */
#include "devtools/DoorController.h"

#include "core/GameDebug.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/widgets/Text.h"

namespace ember {

void DoorController::Describe(Fields<DoorController>& fields) {
    fields.Add("keyNeeded", &DoorController::keyNeeded);
    fields.Add("gotKey", &DoorController::gotKey);
    fields.Add("keyGameObject", &DoorController::keyGameObject);
    fields.Require("txtToDisplay", &DoorController::txtToDisplay);
}
REGISTER_COMPONENT(DoorController);

void DoorController::OnStart() {
    // OnFrame and Operate use both without a test, so the parent must carry an Animator and a
    // BoxCollider.
    m_DoorAnim = GetOnParent<Animator>();
    m_DoorCollider = GetOnParent<BoxCollider>();
    SetActive(txtToDisplay, false);
    if (keyNeeded && !keyGameObject)
        GameDebug::LogError("The door needs a key: assign its key object.");
}

void DoorController::SetPlayerInZone(bool inZone) {
    m_PlayerInZone = inZone;
    SetActive(txtToDisplay, inZone);
}

void DoorController::OnFrame() {
    if (!m_PlayerInZone)
        return;
    const bool open = m_State == DoorState::Opened;
    // The prompt asks for a key only after a failed try has jammed the door, and stops once the
    // key is found.
    const bool stuck = m_State == DoorState::Jammed && !gotKey;
    txtToDisplay->setText(open ? "Press 'E' to Close" : stuck ? "Needs Key" : "Press 'E' to Open");
    // An open door does not block the way. Outside the zone this is not reached, so the collider
    // keeps its last setting.
    m_DoorCollider->setEnabled(!open);
    if (Input::KeyPressed(Key::E))
        Operate();
}

void DoorController::Operate() {
    const bool moving = m_DoorAnim->isPlaying();
    // E is ignored while the door swings open or shut. A jammed door goes on: while its clip still
    // plays, another press lands in the last branch and jams again, even with the key. Once the
    // clip has ended, the key opens the door.
    if (moving && m_State != DoorState::Jammed)
        return;
    if (m_State == DoorState::Opened) {
        m_DoorAnim->Play("Door_Close");
        m_State = DoorState::Closed;
    } else if (!moving && (gotKey || !keyNeeded)) {
        m_DoorAnim->Play("Door_Open");
        m_State = DoorState::Opened;
    } else {
        if (m_DoorAnim->HasState("Door_Jam"))
            m_DoorAnim->Play("Door_Jam");
        m_State = DoorState::Jammed;
    }
}

void KeyController::Describe(Fields<KeyController>& fields) {
    fields.Require("door", &KeyController::door);
    fields.Require("txtToDisplay", &KeyController::txtToDisplay);
}
REGISTER_COMPONENT(KeyController);

void KeyController::OnStart() {
    // As a trigger the key reports the touch without blocking the player.
    Get<BoxCollider>()->setIsTrigger(true);
}

void KeyController::OnTouchBegin(Collider& other) {
    if (other.object().tag() != "Player")
        return;
    door->gotKey = true;
    SetActive(txtToDisplay, true);
    txtToDisplay->setText("Key Acquired");
    object().SetActive(false);
}

}  // namespace ember
