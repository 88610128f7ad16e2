#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// A volume that hurts the enemies and walls inside it, in every physics step while it is enabled.
class GiantAttackTrigger : public Component {
public:
    bool enableAttack = false;  ///< A giant switches the volumes that it was made with; an item's are set by content.
    bool hitGiant = true;       ///< It also hits melee enemies.

    static void Describe(Fields<GiantAttackTrigger>& fields);

private:
    void OnTouchStay(Collider& other) override;
};

}  // namespace ember
