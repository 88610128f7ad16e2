#pragma once

#include "level/ViewEntity.h"

namespace ember {

class ColliderTrigger;
class QTransformAnim;
class RigidBody;
class Slider;

/// The brick wall of a round. It draws the attacks of a giant in front of it, sheds bricks, and collapses.
/// Attacks find it by a collider on its own object; a bomb only when that lies on the layer "Enemy".
class BlockEntity2 : public ViewEntity {
public:
    float destroyDis = 1;
    Ref<ColliderTrigger> playerTrigger;
    Ref<Slider> hpProgress;
    Ref<Transform> bricksTrans;  ///< Every rigid body below it is a brick.
    int maxHp = 500;
    bool scalePiece = true;  ///< In the collapse the bricks shrink away; otherwise they get a further push.

    static void Describe(Fields<BlockEntity2>& fields);

    int hp() const { return m_Hp; }
    bool dead() const { return m_Hp <= 0; }
    QTransformAnim& transformAnim();

    void DoOnPlayerCollider(ColliderTrigger& sender, Collider& collider);
    /// At most one hit a second counts, and it shows a second later.
    void ReceiveAttack(int damage, const Vec3& pos);
    /// The collapse: throws the bricks away from a point.
    void OnDrillDestroy(const Vec3& pos);
    void PlayHitFx(const Vec3& position);

private:
    void OnCreate() override;
    void ShowDamage(const Vec3& pos);
    void ShedBricks();

    std::vector<Ref<RigidBody>> m_Rigids;
    Ref<QTransformAnim> m_TransformAnim;
    int m_Hp = 0;
    float m_LastReceivedAttackTime = 0;
};

}  // namespace ember
