#pragma once

#include "level/props/Prop.h"

namespace ember {

class ColliderTrigger;

/// A toy car. A hot nail burns it and a heavy one sends it flying; otherwise the runner trips over it.
class ToyCtrl : public TumblingProp {
public:
    Ref<ColliderTrigger> OnCtrl;  ///< The first among the children.
    Ref<SceneObject> StartCar;
    Ref<SceneObject> BreakCar;  ///< The wreck.
    bool die = false;

    static void Describe(Fields<ToyCtrl>& fields);

    void BeHit(ColliderTrigger& trigger, Collider& other);

private:
    void OnStart() override;
    void Burn();
};

}  // namespace ember
