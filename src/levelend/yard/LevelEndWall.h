#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshText;
class Player;
class QTransformAnim;
class RigidBody;

/// A wall of the finish ladder. A nail that is heavy enough breaks it; any other ends the run here.
class LevelEndWall : public Component {
public:
    int fitItem = 1;
    float destroyDis = 1;
    Ref<MeshText> valueText;
    bool end = false;  ///< The last wall, which nothing breaks.
    float power = 1;   ///< It breaks for a nail whose radius times length is twice this.

    static void Describe(Fields<LevelEndWall>& fields);

    /// It has been met, whether it broke or held.
    bool dead() const { return m_Die; }
    QTransformAnim& transformAnim();

    void OnTriggerPlayer(Ref<Player> player);
    /// Throws the bricks away from a point.
    void OnDrillDestroy(const Vec3& pos);
    void PlayHitFx(const Vec3& position);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;

    bool m_Die = false;
    std::vector<Ref<RigidBody>> m_Rigids;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
