#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;
class BoxCollider;
class Text;

/// The trigger at a door that opens with E, and perhaps only with a key. Its parent is the door.
class DoorController : public Component {
public:
    enum class DoorState { Closed, Opened, Jammed };

    bool keyNeeded = false;
    bool gotKey = false;
    Ref<SceneObject> keyGameObject;
    Ref<Text> txtToDisplay;

    static void Describe(Fields<DoorController>& fields);
    DoorState state() const { return m_State; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTouchBegin(Collider& /*other*/) override { SetPlayerInZone(true); }
    void OnTouchEnd(Collider& /*other*/) override { SetPlayerInZone(false); }

    void SetPlayerInZone(bool inZone);
    void Operate();

    bool m_PlayerInZone = false;
    DoorState m_State = DoorState::Closed;
    Ref<Animator> m_DoorAnim;
    Ref<BoxCollider> m_DoorCollider;
};

/// A key to pick up.
class KeyController : public Component {
public:
    Ref<DoorController> door;
    Ref<Text> txtToDisplay;

    static void Describe(Fields<KeyController>& fields);

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
