#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ColliderTrigger;
class Player;
class PlayerWeapon;
class QTransformAnim;

/// Holds the player's weapons, shows the one in use, and starts a swing when an enemy comes into reach.
class PlayerWithWeapon : public Component {
public:
    std::vector<Ref<PlayerWeapon>> weapons;    ///< In the order of the models' mounts.
    Ref<ColliderTrigger> weaponAttackTrigger;  ///< The reach, in front of the player.
    float attackInterval = 1.5f;               ///< Seconds.

    static void Describe(Fields<PlayerWithWeapon>& fields);

    /// A negative type puts the weapon away.
    void Init(int weaponType);
    void UseWeapon(int weaponType);
    void OnPlayerChangeToWeapon(int weaponType) { UseWeapon(weaponType); }
    void DisuseWeapon();
    void HideAttackTrigger();
    void OnUpdateScale(bool anim);
    void OnUpdateTemerature();
    void DoOnWeaponTrigger(ColliderTrigger& trigger, Collider& other);

    Ref<PlayerWeapon> usingWeapon() const { return m_UsingWeapon; }
    /// 0 without a weapon.
    int curWeaponType() const;
    static Vec3 GetWeaponScale(const Player& player);
    QTransformAnim& TransformAnim();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowWeaponPose(bool armed);

    Ref<Player> m_Player;
    Ref<PlayerWeapon> m_UsingWeapon;
    float m_LastAttackTime = 0;
    bool m_InScaleAnim = false;
    Ref<QTransformAnim> qTransformAnim;
};

}  // namespace ember
