#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ColliderOverlapChecker;
class QTranslateAnim;
class RigidBody;
class RoleEntity;

/// A cannon's shot. On touching the ground it blasts the enemies and walls around it that lie on the layer "Enemy".
class Bomb : public Component {
public:
    float distance = 5;  ///< The radius of the blast.

    static void Describe(Fields<Bomb>& fields);

    Ref<RoleEntity> host() const { return m_Host; }
    void setHost(Ref<RoleEntity> host) { m_Host = host; }
    Ref<RigidBody> rigid() const { return m_Rigid; }
    /// It moves the transform, not the body.
    QTranslateAnim& translateAnim();
    void Explode();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnTouchBegin(Collider& other) override;

    Ref<ColliderOverlapChecker> m_Trigger;
    Ref<RoleEntity> m_Host;
    Ref<RigidBody> m_Rigid;
    Ref<QTranslateAnim> m_TranslateAnim;
};

}  // namespace ember
