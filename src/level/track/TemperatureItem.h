#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshText;
class Player;

/// A pickup that heats or cools the nail.
class TemperatureItem : public Component {
public:
    int heat = 0;  ///< Zero counts as cooling.
    Ref<MeshText> value;
    float transScaleFactor = 3;
    bool dead = false;             ///< Already taken.
    Ref<SceneObject> smokeFXPref;  ///< The steam of a cooling pickup.

    static void Describe(Fields<TemperatureItem>& fields);

    void OnTriggerPlayer(Player& player);

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
