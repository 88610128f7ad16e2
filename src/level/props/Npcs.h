#pragma once

#include "level/props/Prop.h"

namespace ember {

class Animator;
class ColliderTrigger;

/// A bystander. A heavier nail knocks him away; at a lighter one he strikes back, and running into him is fatal.
class Npcs : public TumblingProp {
public:
    Ref<ColliderTrigger> ColliderHit;   ///< Where he is hit.
    Ref<ColliderTrigger> ColliderHit2;  ///< Where he sees the player coming.
    Ref<SceneObject> AddGear;           ///< His weapon, with a trigger collider. It cuts once he attacks.
    int MaxWeight = 0;                  ///< Kilograms.
    bool dead = false;
    bool Once = false;  ///< He has attacked.

    static void Describe(Fields<Npcs>& fields);

    Ref<Animator> Anima() const { return m_Anima; }
    void BeHitGo(ColliderTrigger& trigger, Collider& other);
    void AttackGo(ColliderTrigger& trigger, Collider& other);
    /// Strikes again for as long as the player stays near.
    Routine Fight(Ref<Player> player);

private:
    void OnStart() override;
    void Fall(const Player& player);

    Ref<Animator> m_Anima;
};

}  // namespace ember
