/*
 * Moves a level through not started, playing and ended. Init resets the state and takes over the
 * battle data, GameStart begins play, and the frame step polls battleFinished until it reports the
 * end. Subclasses decide what counts as finished; in this class it is never true.
 */
#include "level/battle/BattleController.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"

namespace ember {
namespace {

constexpr int kFinishCheckFrames = 10;

}  // namespace

void BattleController::Describe(Fields<BattleController>& fields) {
    fields.Add("level", &BattleController::m_Level);
    fields.Add("myPlayerId", &BattleController::m_MyPlayerId);
    fields.Add("limitTime", &BattleController::limitTime);
    fields.Require("logicItemsParent", &BattleController::logicItemsParent);
}

void BattleController::OnCreate() {
    m_DynamicWidgetsNode = SceneObject::Create("Dynamic Objects", transform())->transform();
}

void BattleController::Init(const BattleData* battleData, int myTeamId, Ref<BattleDataConfig>) {
    if (!battleData) {
        GameDebug::LogError("battle null");
        return;
    }
    m_MyPlayerId = myTeamId;
    m_State = State_NotStarted;
    // Without a positive level number the map's number stands in: level 0 on map 7 becomes 7.
    m_Level = battleData->level > 0 ? battleData->level : battleData->mapId;
    m_MapId = battleData->mapId;
}

void BattleController::GameStart() {
    if (!gameEnd())
        m_State = State_Gaming;
}

void BattleController::OnFrame() {
    if (!GameStarted())
        return;
    ++m_FrameCount;
    if (!gameEnd() && Time::frameCount() % kFinishCheckFrames == 0 && battleFinished()) {
        // Set before BattleFinish, so that the finish runs once and listeners already see the
        // level as ended.
        m_State = State_End;
        BattleFinish();
    }
}

void BattleController::BattleFinish() {
    const std::optional<BattleResult> result = GetBattleResult();
    if (result && battleListener())
        battleListener()->OnBattleEnd(*result);
}

Ref<Camera> BattleController::Camera() const {
    return CachedInChildren(m_Camera);
}

}  // namespace ember
