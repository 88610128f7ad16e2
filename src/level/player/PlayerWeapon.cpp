/*
 * Looks up the owner once, on creation, so a weapon later dropped from the player's tree keeps its
 * player.
 */
#include "level/player/PlayerWeapon.h"

#include "level/player/Player.h"
#include "platform/content/Fields.h"

namespace ember {

void PlayerWeapon::Describe(Fields<PlayerWeapon>& fields) {
    fields.Require("hitPos", &PlayerWeapon::hitPos);
}
REGISTER_COMPONENT(WeaponSword);

void PlayerWeapon::OnCreate() {
    m_Player = GetInParents<Player>();
}

}  // namespace ember
