/*
 * Passes each way out to the Game where there is one, and otherwise loads the active scene again.
 */
#include "screens/LeaveLevel.h"

#include "platform/scene/Scenes.h"
#include "shell/Game.h"
#include "shell/scenes/LoadingSceneController.h"

namespace ember::LeaveLevel {

void ToCurrent() {
    if (const Ref<Game> game = Game::Instance())
        game->LoadCurLevelGame();
    else
        LoadingSceneController::LoadScene(Scenes::active());
}

void ToNext() {
    if (const Ref<Game> game = Game::Instance())
        game->NextLevel();
    // NextLevel has to come before this load; without a game, this alone runs.
    ToCurrent();
}

void To(int level, int mapId) {
    if (const Ref<Game> game = Game::Instance())
        game->LoadGame(level, mapId);
    else
        ToCurrent();
}

}  // namespace ember::LeaveLevel
