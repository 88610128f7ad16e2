#pragma once

#include "level/props/Prop.h"

namespace ember {

class ColliderTrigger;

/// A chicken. A hot nail roasts it, and a heavy one sends it flying.
class Chickenmove : public TumblingProp {
public:
    Ref<SceneObject> DieChicken;      ///< The template of the roast.
    Ref<SceneObject> Chicken;         ///< The live bird.
    Ref<ColliderTrigger> OnCollider;  ///< The first among the children.
    bool die = false;
    int temperature = 700;  ///< What roasts it.

    static void Describe(Fields<Chickenmove>& fields);

    void OnTriggerEntesr(ColliderTrigger& trigger, Collider& other);

private:
    void OnStart() override;
    void Roast();
};

}  // namespace ember
