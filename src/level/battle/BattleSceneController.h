#pragma once

#include "platform/scene/Component.h"

namespace ember {

class BattleController;
struct BattleResult;
class ViewControllerNav;

/// The root of a level scene: it holds the scene's screens and leads from the level to its result.
class BattleSceneController : public Component {
public:
    Ref<BattleController> battleController() const { return m_BattleController; }
    /// The scene's screen stack, made on first use.
    ViewControllerNav& battleSceneNav();

    /// Opens the result screen and pays the score.
    void GotoResultScene(const BattleResult& result);

    /// Replaces the music. A missing clip leaves silence.
    static void PlayMusic(std::string_view path);
    static void PlayBattleMusic();

protected:
    Ref<BattleController> m_BattleController;

private:
    Ref<ViewControllerNav> m_BattleSceneNav;
};

}  // namespace ember
