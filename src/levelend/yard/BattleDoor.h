#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Animator;

/// The gate between the yard and the battle. It opens for a giant that carries the player.
class BattleDoor : public LevelEndViewEntity {
public:
    Ref<Animator> doorAnim;  ///< The one among the children when unset.
    Ref<SceneObject> blockGo;
    Ref<SceneObject> lockGo;  ///< Shown while the giant is not full.
    Ref<SceneObject> unlockFx;

    static void Describe(Fields<BattleDoor>& fields);

    void HideLock(bool anim);
    void ShowLock();

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
