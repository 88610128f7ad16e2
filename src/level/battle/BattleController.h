#pragma once

#include "level/battle/BattleData.h"
#include "level/battle/IBattleControllerView.h"
#include "platform/scene/Component.h"

namespace ember {

class BattleDataConfig;
class Camera;

/// Runs one level from its start to its end. There is no way back from the end: a new level is a new scene.
class BattleController : public Component {
public:
    static constexpr int State_NotStarted = 0;
    static constexpr int State_Gaming = 1;
    static constexpr int State_End = 2;

    int limitTime = 0;                ///< Seconds; 0 for none.
    Ref<Transform> logicItemsParent;  ///< Holds the player and the finish ladder.

    static void Describe(Fields<BattleController>& fields);

    void Init(const BattleData* battleData, int myTeamId, Ref<BattleDataConfig> dataConfig);
    /// Does nothing once the level has ended.
    virtual void GameStart();

    int state() const { return m_State; }
    bool GameStarted() const { return m_State != State_NotStarted; }
    bool GamePlaying() const { return m_State == State_Gaming; }
    bool gameEnd() const { return m_State == State_End; }

    int level() const { return m_Level; }
    int mapId() const { return m_MapId; }
    int myPlayerId() const { return m_MyPlayerId; }
    int gameTime() const { return m_GameTime; }
    void setGameTime(int gameTime) { m_GameTime = gameTime; }
    /// The level clock: 0 before the start, then the app's game time.
    float time() const { return GameStarted() ? Time::time() : 0; }

    /// The parent for what is spawned or comes loose during the level.
    Ref<Transform> dynamicWidgetsNode() const { return m_DynamicWidgetsNode; }
    Ref<ember::Camera> Camera() const;

    virtual Ref<IBattleControllerView> battleListener() const { return m_BattleListener; }
    virtual void setBattleListener(Ref<IBattleControllerView> listener) { m_BattleListener = listener; }

    virtual bool battleFinished() const { return false; }
    virtual std::optional<BattleResult> GetBattleResult() const { return {}; }
    virtual void BattleFinish();

    static int layerDefault() { return Layers::Index("Default"); }
    static int layerTransparentFX() { return Layers::Index("TransparentFX"); }
    /// Where the dead and the knocked-away go: it meets only the ground.
    static int layerIgnoreRaycast() { return Layers::Index("Ignore Raycast"); }
    static LayerMask layerDefaultMask() { return LayerMask::Of(layerDefault()); }
    static LayerMask layerTransparentFXMask() { return LayerMask::Of(layerTransparentFX()); }
    static LayerMask layerIgnoreRaycastMask() { return LayerMask::Of(layerIgnoreRaycast()); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int m_State = State_NotStarted;
    int m_Level = 0;
    int m_MapId = 0;
    int m_MyPlayerId = 1;
    int m_GameTime = 0;
    int m_FrameCount = 0;  ///< Since the start.
    Ref<Transform> m_DynamicWidgetsNode;
    Ref<IBattleControllerView> m_BattleListener;
    mutable Ref<ember::Camera> m_Camera;
};

}  // namespace ember
