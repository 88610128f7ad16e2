#pragma once

#include "levelend/giant/PartAnim.h"

#include <deque>

namespace ember {

class Bullet;
class EnemyEntity;
class RigidBody;
class SelfRotate;

/// An item with a muzzle.
class PartAnimFirearm : public PartAnim {
public:
    Ref<Transform> shootPos;
    Ref<SceneObject> shootFxPref;
    Ref<Transform> form;  ///< Spent shells fly in the direction from here to `to`.
    Ref<Transform> to;

    static void Describe(Fields<PartAnimFirearm>& fields);

protected:
    void Flash() const;
};

/// Lobs a bomb ahead of the giant.
class PartAnimCannon : public PartAnimFirearm {
public:
    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnExecute() override;
    void ShootAnim();
    void CannonShoot(const Vec3& dir);
};

/// Fires a burst of homing bullets: at the giant's wall, or else one at each enemy in sight.
class PartAnimGun : public PartAnimFirearm {
public:
    struct ShootData {
        Ref<Transform> target;
        BodyPart fitPart = BodyPart::LeftArm;
    };

    Ref<SelfRotate> selfRotate;  ///< The one among the children when unset.
    Ref<Bullet> bulletPref;
    Ref<RigidBody> shellPref;
    int maxShootCount = 15;       ///< A burst stops growing once it is longer than this.
    float shootInterval = 0.15f;  ///< Seconds.
    std::deque<ShootData> shootQueue;

    static void Describe(Fields<PartAnimGun>& fields);

    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnAttack() override;
    void Shoot(Ref<Transform> target);
    void ShootAnim();

private:
    void OnStart() override;
    void OnFrame() override;
    void QueueBurst();
    void QueueAt(const std::vector<Ref<EnemyEntity>>& enemies, int& queued);
    Routine FireBlanks(float animTime);
    void Spin(bool spin);

    float m_LastShootTime = 0;
};

}  // namespace ember
