#pragma once

#include "level/props/Prop.h"

namespace ember {

class Animator;
class ColliderTrigger;

/// Dogs in a cage, which a heavy nail knocks off them.
class SaveDogs : public Prop {
public:
    Ref<ColliderTrigger> ColliderOn;
    Ref<Transform> Dogs;
    Ref<Transform> Cage;
    Ref<Animator> Anima;  ///< The dogs': the first among the children.

    static void Describe(Fields<SaveDogs>& fields);

    void BeHit(ColliderTrigger& trigger, Collider& other);
    /// The flight of the cage.
    Routine Fight();

private:
    void OnStart() override;
};

}  // namespace ember
