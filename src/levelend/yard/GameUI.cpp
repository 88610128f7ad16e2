/*
 * Shows the melt and iron values and passes the joystick to whoever the player steers. Both texts
 * read 0 from creation; at the start the joystick is bound first, and then the controller above is
 * told to start the game.
 */
#include "levelend/yard/GameUI.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "shell/scenes/LoadingSceneController.h"
#include "ui/controls/JoyPad.h"

namespace ember {

void GameUI::Describe(Fields<GameUI>& fields) {
    fields.Require("meltValueText", &GameUI::meltValueText);
    fields.Require("ironValueText", &GameUI::ironValueText);
    fields.Add("joyPad", &GameUI::joyPad);
    fields.Handler("OnClickSwitch", &GameUI::OnClickSwitch);
}
REGISTER_COMPONENT(GameUI);

void GameUI::OnCreate() {
    OnUpdateMeltValue(0);
    OnUpdateIronValue(0);
}

void GameUI::OnStart() {
    if (joyPad) {
        joyPad->onMove = Bind(&GameUI::OnMove);
        joyPad->onStop = Bind(&GameUI::OnStop);
        joyPad->onStay = Bind(&GameUI::OnStay);
    }
    arcadeScene()->GameStart();
}

Ref<MBattleController> GameUI::arcadeScene() const {
    return GetInParents<MBattleController>();
}

void GameUI::OnUpdateMeltValue(int curMeltValue) {
    meltValueText->setText(std::to_string(curMeltValue));
}

void GameUI::OnUpdateIronValue(int curIronValue) {
    ironValueText->setText(std::to_string(curIronValue));
}

void GameUI::OnMove(Vec2 vec) {
    const Ref<Player> player = arcadeScene()->me();
    // The stick's plane is laid on the ground: a push of (0, 1) becomes (0, 0, 1), with no height.
    const Vec3 move{vec.x, 0, vec.y};
    // The giant is looked up on each call, so mounting with the stick held sends the next move to
    // the giant.
    player->giant() ? player->giant()->OptMove(move) : player->OptMove(move);
}

void GameUI::OnStop(Vec2) {
    const Ref<Player> player = arcadeScene()->me();
    player->giant() ? player->giant()->OptStop() : player->OptStop();
}

void GameUI::OnClickSwitch() {
    LoadingSceneController::LoadScene("Game");
}

}  // namespace ember
