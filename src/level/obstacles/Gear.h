#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Player;

/// A saw blade. It throws the runner back and shaves the nail, unless a molten nail knocks it away.
class Gear : public ViewEntity {
public:
    float damage = -0.5f;  ///< Added to the radius and the length.

    static void Describe(Fields<Gear>& fields);

    void OnTriggerPlayer(Player& player);

private:
    void OnTouchBegin(Collider& other) override;

    float m_LastTriggerTime = 0;
};

/// Marks the root of a saw, for PosArranger.
class GearItem : public Component {};

/// The head of a hammer, with a rigid body. It bends the nail, unless a molten nail knocks it away.
class Hammer : public ViewEntity {
public:
    Ref<Transform> hitPos;

    static void Describe(Fields<Hammer>& fields);

private:
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
