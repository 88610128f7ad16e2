/*
 * Sorts colliders by where the component sits: on the collider's own object for a body or weapon,
 * on its parent for a nail or cart.
 */
#include "level/player/PlayerTouch.h"

#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerWeapon.h"
#include "platform/physics/Collider.h"

namespace ember {

Ref<NailCol> NailOf(const Collider& collider) {
    return collider.GetOnParent<NailCol>();
}

Ref<Player> NailOwner(const Collider& collider) {
    return NailOf(collider) ? collider.GetInParents<Player>() : nullptr;
}

Ref<Player> NailOrWeaponOwner(const Collider& collider) {
    // The whole "or" is the condition, so either kind of collider leads to the owner search.
    return NailOf(collider) || collider.Get<PlayerWeapon>() ? collider.GetInParents<Player>() : nullptr;
}

Ref<Player> BodyOwner(const Collider& collider) {
    return collider.Get<Player>();
}

Ref<Player> CartOwner(const Collider& collider) {
    return collider.GetOnParent<Player>();
}

}  // namespace ember
