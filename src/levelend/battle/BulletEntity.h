#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Player;
class QTranslateAnim;
class RigidBody;
class ShootingEnemyEntity;

/// An enemy's shot. It flies straight at where the rider was, so a giant can step out of its way.
class BulletEntity : public ViewEntity {
public:
    int type = 1;
    int damage = 50;
    Ref<Transform> trailFX;
    Ref<Player> target;

    static void Describe(Fields<BulletEntity>& fields);

    float speed() const { return m_Speed; }
    QTranslateAnim& translateAnim();

    void Init(ShootingEnemyEntity& host, Ref<Player> victim);
    void Shoot(const Vec3& dir);
    void Boom();
    void PlayHitFx(const Vec3& position);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnHitBegin(const Hit& hit) override;

    float m_Speed = 0;  ///< Units a second.
    Ref<ShootingEnemyEntity> m_Host;
    Ref<RigidBody> m_Rigidbody;
    bool m_InFly = false;
    Vec3 m_Dir;
    Ref<QTranslateAnim> m_TranslateAnim;
};

}  // namespace ember
