#pragma once

#include "platform/scene/Component.h"

// What the runner's body meets underfoot.
namespace ember {

class Animator;
class ColliderTrigger;
class Player;

/// A pad that throws the runner into the air.
class JumpTrigger : public Component {
public:
    Vec3 dir{0, 1, 1};
    float jumpPower = 10;  ///< Impulse along dir.

    static void Describe(Fields<JumpTrigger>& fields);

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;

    Ref<Animator> m_Animator;
};

/// A surface of water that splashes when the runner falls in.
class Water : public Component {
public:
    Ref<SceneObject> splash;

    static void Describe(Fields<Water>& fields);

private:
    void OnTouchBegin(Collider& other) override;
};

/// A corner of the track. It swings a runner round at a steady rate, and straightens it as it leaves.
class Turn : public Component {
public:
    float Rotation = 0;  ///< Times Torque: degrees a second, to the right.
    float Torque = 0;
    Ref<ColliderTrigger> playerTrigger;  ///< The first among the children when unset.
    Ref<Transform> from;                 ///< The way out runs from here to `to`.
    Ref<Transform> to;

    static void Describe(Fields<Turn>& fields);

    void DoOnTriggerEnter(ColliderTrigger& trigger, Collider& other);
    void DoOnTriggerExit(ColliderTrigger& trigger, Collider& other);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<Player>> m_Players;
};

}  // namespace ember
