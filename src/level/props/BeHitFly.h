#pragma once

#include "level/props/Prop.h"

namespace ember {

class Animator;
class ColliderTrigger;
class MeshText;
class SelfRotate;

/// Only a molten nail can knock it away. Any other rouses its blade, which then cuts like a saw.
class BeHitFly : public TumblingProp {
public:
    Ref<ColliderTrigger> ColliderHit;
    int MaxWeight = 0;         ///< Only shown.
    Ref<SceneObject> AddGear;  ///< The blade, with a trigger collider.
    Ref<SceneObject> NeedFly;  ///< What flies away.
    bool Dead = false;

    // The first of each among the children.
    Ref<MeshText> Texts;
    Ref<Animator> Anima;
    Ref<SelfRotate> Rotate;

    static void Describe(Fields<BeHitFly>& fields);

    void Fight(ColliderTrigger& trigger, Collider& other);

private:
    void OnStart() override;
};

}  // namespace ember
