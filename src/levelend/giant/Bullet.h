#pragma once

#include "platform/scene/Component.h"

namespace ember {

class RoleEntity;

/// A homing shot of the giant's gun. The enemies' shots are BulletEntity.
class Bullet : public Component {
public:
    float speed = 6;  ///< Units a second.
    Ref<SceneObject> hitFxPref;

    static void Describe(Fields<Bullet>& fields);

    Ref<RoleEntity> host() const { return m_Host; }
    void setHost(Ref<RoleEntity> host) { m_Host = host; }
    void FlyTo(Ref<Transform> target) { m_Target = target; }
    void PlayHitFX(const Vec3& position);

private:
    void OnFrame() override;
    void OnTouchBegin(Collider& other) override;

    Ref<Transform> m_Target;
    Ref<RoleEntity> m_Host;
};

}  // namespace ember
