#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;
class WinChecker;

/// The way out of the yard for a player on foot.
class SelectDoor : public Component {
public:
    Ref<Animator> doorAnim;  ///< The one among the children when unset.
    Ref<SceneObject> blockGo;
    Ref<WinChecker> winChecker;  ///< Behind the door, and hidden until it opens.

    static void Describe(Fields<SelectDoor>& fields);

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
