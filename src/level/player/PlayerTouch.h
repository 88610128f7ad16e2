#pragma once

#include "platform/scene/Ref.h"

// Which part of a player a collider is. Each answer is empty for any other collider.
namespace ember {

class Collider;
class NailCol;
class Player;

/// The nail that this collider belongs to.
Ref<NailCol> NailOf(const Collider& collider);
/// Whose nail it is. A nail that has been dropped is nobody's.
Ref<Player> NailOwner(const Collider& collider);
/// Whose nail or weapon it is.
Ref<Player> NailOrWeaponOwner(const Collider& collider);
/// Whose body it is.
Ref<Player> BodyOwner(const Collider& collider);
/// Whose cart it is: any collider directly below the player counts.
Ref<Player> CartOwner(const Collider& collider);

}  // namespace ember
