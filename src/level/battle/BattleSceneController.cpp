/*
 * Hosts the level scene's screens and closes a level with its result. GotoResultScene creates the
 * screen stack on demand, shows the result, credits the coins and then detaches the battle's
 * listener. It needs m_BattleController, which is left for a subclass to set.
 */
#include "level/battle/BattleSceneController.h"

#include "core/AudioController.h"
#include "core/ResourceManager.h"
#include "level/battle/BattleController.h"
#include "screens/result/ResultUIViewController.h"
#include "shell/Game.h"
#include "shell/profile/GameUser.h"
#include "ui/navigation/ViewControllerNav.h"

namespace ember {

ViewControllerNav& BattleSceneController::battleSceneNav() {
    if (!m_BattleSceneNav) {
        m_BattleSceneNav = SceneObject::Create("BattleSceneNav", transform())->Add<ViewControllerNav>();
        // The transition is optional: if nothing loads, the stack keeps the setting it was made
        // with.
        if (const auto transition =
                ResourceManager::Load<ViewControllerLoadAnimation>(ResourceManager::mainSceneUIChangeAnimPath))
            m_BattleSceneNav->UIChangeAnimation = Instantiate(transition);
    }
    return *m_BattleSceneNav;
}

void BattleSceneController::GotoResultScene(const BattleResult& result) {
    battleSceneNav().LoadDisplay<ResultUIViewController>()->Init({.win = result.win,
                                                                  .coin = int(result.score),
                                                                  .level = result.level,
                                                                  .star = result.star,
                                                                  .mapId = result.mapId});
    // Without a Game instance the result is still shown, but no coins are credited.
    if (const Ref<Game> game = Game::Instance())
        game->user()->UpdateCoin(game->user()->coin() + result.score, true);
    // Comes last: from here on the battle has no panel to report to.
    m_BattleController->setBattleListener(nullptr);
}

void BattleSceneController::PlayMusic(std::string_view path) {
    AudioController::instance().PlayMusic(path);
}

void BattleSceneController::PlayBattleMusic() {
    PlayMusic(ResourceManager::battleSceneMusic);
}

}  // namespace ember
