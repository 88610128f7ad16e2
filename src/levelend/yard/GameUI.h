#pragma once

#include "platform/scene/Component.h"

namespace ember {

class JoyPad;
class MBattleController;
class MeshText;

/// The HUD of the level-end area.
class GameUI : public Component {
public:
    Ref<MeshText> meltValueText;
    Ref<MeshText> ironValueText;
    /// Leave it unset under the battle panel: that has a joystick, and two touch areas would silence each other.
    Ref<JoyPad> joyPad;

    static void Describe(Fields<GameUI>& fields);

    Ref<MBattleController> arcadeScene() const;

    void OnUpdateMeltValue(int curMeltValue);
    void OnUpdateIronValue(int curIronValue);

    /// The joystick, for the player or for the giant it rides.
    void OnMove(Vec2 vec);
    void OnStop(Vec2 vec);
    void OnStay(Vec2 /*vec*/) {}
    /// Back to the boot scene.
    void OnClickSwitch();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace ember
