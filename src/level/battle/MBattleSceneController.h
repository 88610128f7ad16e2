#pragma once

#include "level/battle/BattleData.h"
#include "level/battle/BattleSceneController.h"

namespace ember {

class MBattleController;
class MBattleDataConfig;
class MGameUser;
class QTransformAnim;

/// Sets its level up from the profile. A scene that is opened without the game's root reads the profile itself.
class MBattleSceneController : public BattleSceneController {
public:
    float delayShowResultTime = 1.5f;  ///< Real seconds from the level's end to the result screen.
    bool runnerScene = true;           ///< The battle panel opens, and the player runs from the start.

    static void Describe(Fields<MBattleSceneController>& fields);

    MGameUser& gameUser() const;
    Ref<MBattleController> mBattleController() const;
    QTransformAnim& TransformAnim();

    /// A map id of 0 leaves the choice of the map to this call.
    static GameBattleData GetBattleData(const MGameUser& user, int level, int mapId, const MBattleDataConfig& config);
    void ShowBattleUI();

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<MGameUser> m_OwnUser;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
