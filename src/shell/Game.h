#pragma once

#include "platform/scene/Component.h"
#include "shell/GameSetting.h"

namespace ember {

class AdManager;
struct BattleData;
class BattleDataConfig;
class GameData;
class GameUser;
class LocalUserData;
class NoticePanel;

/// The root of the running game. It starts everything up, outlives every scene, and turns a level into a scene.
///
/// While a change of scene is under way, LoadGame, LoadCurLevelGame and NextLevel do nothing: a double tap leaves once.
class Game : public Component {
public:
    static constexpr int minLevel = 1;

    /// Empty when a level's scene was opened by itself.
    static Ref<Game> Instance() { return s_Instance; }
    /// The level to play next; -1 until it is first set.
    static int s_CurLevel();
    static void setCurLevel(int level);
    static int curGuideStep();
    static void setCurGuideStep(int step);
    /// 1 to loopMaxLevel, over and over.
    static int MapId2LoopMapId(int mapId, int loopMaxLevel);

    GameSetting& gameSetting() { return m_GameSetting; }
    AdManager& adManager() const { return *m_AdManager; }
    virtual GameData* data() const = 0;
    virtual void setData(std::shared_ptr<GameData> data) = 0;
    virtual Ref<BattleDataConfig> battleDataConfig() const = 0;
    GameUser* user() const;
    /// The highest level reached.
    int curLevel() const;
    /// What LoadGame last set out to load.
    int curLoadLevel() const { return m_CurLoadLevel; }
    int curMapId() const { return m_CurMapId; }
    Transform& modelSceneParent();

    void LoadCurLevelGame();
    /// A map id of 0 leaves the choice of the map to GetBattleData.
    void LoadGame(int level, int mapId);
    void NextLevel();
    void LoadNextLevelGame(bool unused = false);
    virtual std::shared_ptr<BattleData> GetBattleData(int level, int mapId);

    NoticePanel& noticePanel();
    NoticePanel& ShowNoticePanel(const std::string& content, Action onConfirm = {});
    NoticePanel& ShowNoticePanelWithTwoBtn(const std::string& content, Action onConfirm, Action onCancel);
    void ShowMsg(const std::string& msg);
    void HideMsg();

protected:
    virtual void PreInit();
    /// Loads the current level as soon as no transition is in the way.
    Routine EnterCurLevel();

    std::shared_ptr<AdManager> m_AdManager;

private:
    virtual std::unique_ptr<LocalUserData> GetLocalUserData() const;
    virtual void _Awake() {}

    void OnCreate() override;
    void GameStart();
    int SeededCurLevel() const;
    NoticePanel& ShowNotice(const std::string& content, std::string cancelText, Action onConfirm, Action onCancel);

    static inline Ref<Game> s_Instance;
    GameSetting m_GameSetting;
    int m_CurLoadLevel = 0;
    int m_CurMapId = 0;
    Ref<NoticePanel> m_NoticePanel;
    Ref<SceneObject> m_ModelSceneParent;
};

/// Sends whoever opens its scene on to the current level.
class GameLoader : public Component {
    void OnStart() override { Game::Instance()->LoadCurLevelGame(); }
};

}  // namespace ember
