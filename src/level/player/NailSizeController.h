#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Player;
class QTransformAnim;

/// Shows the nail's radius and length on the nail and on the pliers that hold it.
class NailSizeController : public ViewEntity {
public:
    Ref<Transform> nail;    ///< Carries a rigid body, with the bolt's mesh collider below it.
    Ref<Transform> pliers;  ///< Carries a rigid body and a box collider.

    static void Describe(Fields<NailSizeController>& fields);

    void UpdateSize(float size, float sizeZ, bool anim);
    /// Lets the nail and the pliers fall, and kills a player that still lives.
    void OnNailDie(std::string_view reason);
    QTransformAnim& TransformAnim();

private:
    void OnCreate() override;

    Ref<Player> m_Player;
    Ref<QTransformAnim> qTransformAnim;
    bool m_InScaleAnim = false;  ///< The nail is overshooting.
};

}  // namespace ember
