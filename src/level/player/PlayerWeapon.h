#pragma once

#include "levelend/MeltItem.h"

namespace ember {

class Player;

struct WeaponType {
    static constexpr int Weapon_Sword = 0;
};

/// What the mould makes of a molten nail. Its collider is on its own object.
class PlayerWeapon : public MeltItem {
public:
    Ref<Transform> hitPos;

    static void Describe(Fields<PlayerWeapon>& fields);

    virtual int weaponType() const = 0;
    Ref<Player> player() const { return m_Player; }

protected:
    void OnCreate() override;

private:
    Ref<Player> m_Player;
};

class WeaponSword : public PlayerWeapon {
public:
    int weaponType() const override { return WeaponType::Weapon_Sword; }
};

}  // namespace ember
