#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Player;
class QTransformAnim;
class SkinnedMeshRenderer;

/// The mould that casts a molten nail into a sword. Any other nail knocks it over.
class MeltShapeCtrl : public Component {
public:
    Ref<SkinnedMeshRenderer> mesh;  ///< The melt, with a heat view. It settles from blend shape 0 into its own shape.
    Ref<Transform> weaponTrans;     ///< The casting, which flies into the runner's hand.
    Ref<Transform> fragsParent;     ///< Every rigid body below it is a piece of the shell.
    Ref<SceneObject> normalGo;      ///< The whole shell, with a rigid body.

    static void Describe(Fields<MeltShapeCtrl>& fields);

    QTransformAnim& transformAnim();

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
    void Topple();
    void Vanish();
    void SlowPlayer();
    Routine IEShapeMelt();
    void Burst();
    void Rise();
    void HandOver();
    void Arm();

    Ref<QTransformAnim> qTransformAnim;
    Ref<Player> m_Player;
};

}  // namespace ember
