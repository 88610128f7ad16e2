#pragma once

#include "levelend/giant/PartAnim.h"

// Items that hurt whatever they touch, also between attacks.
namespace ember {

class ColliderTrigger;
class Player;
class QTransformAnim;
class SelfRotate;

/// Spins and swells while it attacks. It touches with a trigger on its own object.
class PartAnimDrill : public PartAnim {
public:
    Ref<SelfRotate> selfRotate;  ///< The one among the children when unset.
    Ref<SceneObject> attackFx;   ///< Shown during an attack.
    Ref<Transform> top;          ///< Where it strikes sparks off a wall.

    static void Describe(Fields<PartAnimDrill>& fields);

    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnAttack() override;
    void OnAttackEnd() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
    void Spin(bool spin);

    Ref<QTransformAnim> m_TransformAnim;
    Ref<Player> m_Player;
    Vec3 m_IniitScale{1};
};

/// Is swung by the giant's own animation.
class PartAnimPan : public PartAnim {
public:
    Ref<ColliderTrigger> panTrigger;  ///< The one among the children when unset.

    static void Describe(Fields<PartAnimPan>& fields);

    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnAttackEnd() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPanTouch(ColliderTrigger& trigger, Collider& other);

    Ref<QTransformAnim> m_TransformAnim;
    Vec3 m_IniitScale{1};
};

}  // namespace ember
