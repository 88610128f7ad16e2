#pragma once

#include "level/battle/BattleController.h"

namespace ember {

class BattleResultChecker;
class LevelEndCtrl;
class MBattleDataConfig;
class MBattleSceneController;
class Player;
class QTransformAnim;
class SwordsmanCamera;
class WinStepTrigger;

/// The controller of a level scene, and the hub through which its objects reach the player and each other.
class MBattleController : public BattleController {
public:
    static constexpr float hapticMinInterval = 0.1f;  ///< Seconds.

    bool win = false;
    bool fail = false;

    /// Throws when the level has no player, or the data has no record of it.
    void InitBattle(const GameBattleData& battleData, int myPlayerId, Ref<ember::MBattleDataConfig> dataConfig);
    void GameStart() override;
    bool battleFinished() const override;
    std::optional<BattleResult> GetBattleResult() const override;
    void BattleFinish() override;
    void Win();
    /// Ends the run with the multiplier of the last ladder step reached.
    void OnPlayerAchieveStep();

    Ref<ember::MBattleDataConfig> MBattleDataConfig() const { return m_DataConfig; }
    Ref<Player> me() const { return m_Me; }
    /// Empty on a plain track.
    Ref<LevelEndCtrl> levelEndCtrl() const { return m_LevelEndCtrl; }
    const std::vector<Ref<WinStepTrigger>>& steps() const { return m_Steps; }
    Ref<SwordsmanCamera> battleCam() const;
    Ref<MBattleSceneController> battleScene() const;
    /// For tweens that must outlive the object that asked for them.
    QTransformAnim& transformAnim();
    int skinId() const;
    int boltId() const;
    /// Whole seconds.
    int timeLeft() const;

    Ref<IBattleControllerView> battleListener() const override { return m_Listener; }
    /// A listener that is no IMBattleController is stored as none.
    void setBattleListener(Ref<IBattleControllerView> listener) override;
    Ref<IMBattleController> IGameBattleController() const { return m_Listener; }

    /// The joystick, for the player or for the giant it rides.
    void OptPlayerMove(const Vec2& vec);
    void OptPlayerStopMove();
    /// Attacks start by themselves, so the button has no effect.
    void OptPlayerAttack() {}

    void OnUpdateRole(int skinId);
    void OnUpdateBolt(int boltId);
    void ShowSkinCam();
    void ShowNormalCam();

    /// A heavy pulse, unless one has just played.
    static void Haptic();
    /// A scale or a power as labels show it.
    static int Value2Show(float value) { return int(value * 10 + 0.5f); }

    /// The nail's layer.
    static int layerWidget() { return Layers::Index("Widget"); }
    static int layerBlock() { return Layers::Index("Block"); }
    static int layerGround() { return Layers::Index("Ground"); }
    static int layerPlayer() { return Layers::Index("Player"); }
    static int layerEnemy() { return Layers::Index("Enemy"); }
    static int layerBullet() { return Layers::Index("Bullet"); }
    static int layerInetract() { return Layers::Index("Inetract"); }
    static int layerBoss() { return Layers::Index("Boss"); }
    static LayerMask LayerWidgetMask() { return LayerMask::Of(layerWidget()); }
    static LayerMask layerBlockMask() { return LayerMask::Of(layerBlock()); }
    static LayerMask layerGroundMask() { return LayerMask::Of(layerGround()); }
    static LayerMask layerPlayerMask() { return LayerMask::Of(layerPlayer()); }
    static LayerMask layerEnemyMask() { return LayerMask::Of(layerEnemy()); }
    static LayerMask layerBulletMask() { return LayerMask::Of(layerBullet()); }
    static LayerMask layerInetractMask() { return LayerMask::Of(layerInetract()); }
    static LayerMask layerBossMask() { return LayerMask::Of(layerBoss()); }

private:
    void OnFrame() override;

    Ref<ember::MBattleDataConfig> m_DataConfig;
    bool m_FirstTimeLevelGame = false;
    Ref<IMBattleController> m_Listener;
    Ref<BattleResultChecker> m_ResultChecker;
    Ref<Player> m_Me;
    Ref<LevelEndCtrl> m_LevelEndCtrl;
    std::vector<Ref<WinStepTrigger>> m_Steps;
    Ref<QTransformAnim> m_TransformAnim;
    mutable Ref<SwordsmanCamera> m_BattleCam;
};

}  // namespace ember
