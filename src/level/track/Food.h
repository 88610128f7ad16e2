#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshText;
class Player;
class Renderer;

class EatableObj : public Component {
public:
    float power = 0.1f;  ///< Added to the nail's radius and length.
    bool dead = false;   ///< Already eaten.

    static void Describe(Fields<EatableObj>& fields);

    /// The first child.
    Ref<Transform> model() const;
};

/// A pickup that makes the nail bigger.
class Food : public EatableObj {
public:
    Ref<MeshText> value;
    Ref<Renderer> cRenderer;
    float transScaleFactor = 3;
    std::string sound;  ///< For a food of no power, which lacks the sound of the nail's growth.

    static void Describe(Fields<Food>& fields);

    void OnTriggerPlayer(Player& player);

private:
    void OnStart() override;
    void OnTouchStay(Collider& other) override;
};

}  // namespace ember
