/*
 * Ties a level's parts together for one run. InitBattle finds the player, the ladder steps and the
 * level-end area, and must come first, since input and the finish use the player and the checker
 * unguarded. During play, input goes to the player or its giant. The base class's frame step polls
 * the win and fail flags through the checker, and BattleFinish then reports to the listener and
 * opens the result after a delay.
 */
#include "level/battle/MBattleController.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "core/ScreenshotHelper.h"
#include "level/battle/BattleResultChecker.h"
#include "level/battle/MBattleDataConfig.h"
#include "level/battle/MBattleSceneController.h"
#include "level/battle/SwordsmanCamera.h"
#include "level/player/Player.h"
#include "levelend/giant/Giant.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "levelend/yard/WinStepTrigger.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/services/Haptics.h"
#include "shell/Game.h"
#include "ui/tween/QTransformAnim.h"

#include <stdexcept>

namespace ember {
namespace {

// Haptic is static, so the time of its last pulse is kept through the World and not in a
// controller.
struct LastHaptic {
    float time = 0;
};

}  // namespace

REGISTER_COMPONENT(MBattleController);

void MBattleController::InitBattle(const GameBattleData& battleData, int myPlayerId,
                                   Ref<ember::MBattleDataConfig> dataConfig) {
    GameDebug::Log(Format("Init:{0} ", battleData.ToString()));
    Init(&battleData, myPlayerId, dataConfig);
    m_DataConfig = dataConfig;
    m_FirstTimeLevelGame = battleData.firstTimeLevelGame;

    m_Me = logicItemsParent->GetInChildren<Player>();
    if (!m_Me)
        throw std::runtime_error("the level has no Player");
    const auto record = std::ranges::find(battleData.players, myPlayerId, &BattlePlayerData::playerId);
    if (record == battleData.players.end())
        throw std::runtime_error(Format("the battle data has no player {0}", myPlayerId));
    m_Me->Init(*record, dataConfig);
    m_Steps = logicItemsParent->GetAllInChildren<WinStepTrigger>();
    m_LevelEndCtrl = GetInChildren<LevelEndCtrl>();

    m_ResultChecker = GetOrAdd<AchievedBattleResultChecker>();
    m_ResultChecker->Init(*this);
}

void MBattleController::GameStart() {
    // The base class guards only itself; without this check a late call would still notify the
    // listener and set the runner off.
    if (gameEnd())
        return;
    BattleController::GameStart();
    if (m_Listener)
        m_Listener->OnBattleStart();
    if (battleScene()->runnerScene)
        m_Me->MoveForward();
}

void MBattleController::OnFrame() {
    BattleController::OnFrame();
    if (!gameEnd() && Input::KeyHeld(Key::S))
        ScreenshotHelper::Capture();
}

bool MBattleController::battleFinished() const {
    // Before InitBattle there is no checker, and the level counts as unfinished.
    return m_ResultChecker && m_ResultChecker->battleFinished();
}

std::optional<BattleResult> MBattleController::GetBattleResult() const {
    return m_ResultChecker->GetBattleResult();
}

void MBattleController::BattleFinish() {
    const BattleResult result = m_ResultChecker->GetBattleResult();
    if (m_Listener)
        m_Listener->OnBattleEnd(result);
    Time::setTimeScale(1);
    GameDebug::Log(Format("game end：{0}  userScore:{1}", level(), result.score));

    // Holds the result by value, because it runs after this method has returned.
    const auto showResult = [this, result] {
        battleScene()->GotoResultScene(result);
        Log::Info(Format("Game end level：{0}  score:{1}", Game::s_CurLevel(), result.score));
    };
    DoActionDelay::DelayAction(battleScene()->delayShowResultTime, Bind(showResult));
}

void MBattleController::Win() {
    // Only raises the flag: the state changes at the base class's next check, within ten frames.
    win = true;
    if (m_LevelEndCtrl)
        m_LevelEndCtrl->OnGameEnd();
}

void MBattleController::OnPlayerAchieveStep() {
    // Finds the first step not yet reached and uses the one before it: with steps 0 and 1
    // triggered, ahead is step 2 and step 1 counts. With none triggered, step 0 is used. This
    // relies on m_Steps being in climbing order.
    const auto ahead = std::ranges::find_if(m_Steps, [](const Ref<WinStepTrigger>& step) { return !step->triggered; });
    if (ahead != m_Steps.end())
        m_Me->OnWinMultiReward((ahead == m_Steps.begin() ? *ahead : *std::prev(ahead))->multi);
}

void MBattleController::OptPlayerMove(const Vec2& vec) {
    if (gameEnd())
        return;
    const Vec3 move{vec.x, 0, vec.y};
    if (const Ref<Giant> giant = m_Me->giant())
        giant->OptMove(move);
    else
        m_Me->OptMove(move);
}

// Works after the end too, unlike OptPlayerMove, so a stick released late still stops the player.
void MBattleController::OptPlayerStopMove() {
    if (const Ref<Giant> giant = m_Me->giant())
        giant->OptStop();
    else
        m_Me->OptStop();
}

void MBattleController::Haptic() {
    LastHaptic& last = World::Use<LastHaptic>();
    // A dropped pulse leaves the time alone: after one at 1.00 s, 1.05 is dropped and 1.12 plays.
    if (Time::time() - last.time > hapticMinInterval) {
        last.time = Time::time();
        Haptics::Play(Haptics::Pulse::Heavy);
    }
}

void MBattleController::setBattleListener(Ref<IBattleControllerView> listener) {
    // Kept apart from the base class's own listener field, which stays empty here; battleListener
    // is overridden to match.
    m_Listener = listener.As<IMBattleController>();
}

void MBattleController::OnUpdateRole(int skinId) {
    m_Me->ShowSkin(skinId);
}

void MBattleController::OnUpdateBolt(int boltId) {
    m_Me->ShowBolt(boltId);
}

void MBattleController::ShowSkinCam() {
    battleCam()->ShowSkinCam();
}

void MBattleController::ShowNormalCam() {
    battleCam()->ShowNormalCam();
}

Ref<SwordsmanCamera> MBattleController::battleCam() const {
    return CachedInChildren(m_BattleCam);
}

Ref<MBattleSceneController> MBattleController::battleScene() const {
    return GetInParents<MBattleSceneController>();
}

QTransformAnim& MBattleController::transformAnim() {
    return AddOnce(m_TransformAnim);
}

int MBattleController::skinId() const {
    return m_Me->roleId();
}

int MBattleController::boltId() const {
    return m_Me->boltId();
}

int MBattleController::timeLeft() const {
    // Rounds up, so that a started second still counts: a limit of 60 at 12.3 s gives 48. A limit
    // of 0 gives 0 from the start.
    return std::max(0, int(std::ceil(float(limitTime) - time())));
}

}  // namespace ember
