/*
 * Runs the level-end area from arrival to win. The arrival closes the way back, shows the HUD and
 * walks the player in; the door then brings up the battlefield, and rounds report their clears
 * here. The clear of round maxRound wins the level, wipes the giants' and smelters' saved state
 * and raises the two stored counters, from which a later start picks its battlefield.
 */
#include "levelend/yard/LevelEndCtrl.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/battle/SwordsmanCamera.h"
#include "level/player/Player.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/Smelter.h"
#include "levelend/economy/Widget.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantPartWidget.h"
#include "levelend/yard/BattleDoor.h"
#include "levelend/yard/GameUI.h"
#include "levelend/yard/Round.h"
#include "platform/content/Fields.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "shell/ConstantData.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kBattleHideDelay = 1.8f;  // The enemies start up before they are put away.
constexpr float kWalkInTime = 1.5f;
constexpr float kLadderSinkDepth = 2.4f;
constexpr float kLadderSinkTime = 0.6f;
// Giant ids run from 1 to this one when the saves are wiped.
constexpr int kLastGiantId = 3;

}  // namespace

void LevelEndCtrl::Describe(Fields<LevelEndCtrl>& fields) {
    fields.Add("maxRound", &LevelEndCtrl::maxRound);
    fields.Add("rounds", &LevelEndCtrl::rounds);
    fields.Require("airBlock", &LevelEndCtrl::airBlock);
    fields.Require("battleDoor", &LevelEndCtrl::battleDoor);
    fields.Require("battleGo", &LevelEndCtrl::battleGo);
    fields.Require("playerBeginPos", &LevelEndCtrl::playerBeginPos);
    fields.Require("battleFields", &LevelEndCtrl::battleFields);
    fields.Add("ladderSteps", &LevelEndCtrl::ladderSteps);
    fields.Add("victoryFx", &LevelEndCtrl::victoryFx);
}
REGISTER_COMPONENT(LevelEndCtrl);

int LevelEndCtrl::giantIndex() {
    return Prefs::GetInt(KeyGiantIndex);
}

void LevelEndCtrl::setGiantIndex(int index) {
    Prefs::SetInt(KeyGiantIndex, index);
}

int LevelEndCtrl::battleFieldIndex() {
    return Prefs::GetInt(KeyBattleFieldIndex);
}

void LevelEndCtrl::setBattleFieldIndex(int index) {
    Prefs::SetInt(KeyBattleFieldIndex, index);
}

int LevelEndCtrl::WrapIndex(int index, std::size_t count) {
    const int remainder = index % int(count);
    // The remainder takes the sign of the index: for -1 of 3 it is -1, which becomes 2, while 5 of
    // 3 gives 2 directly. The count is the divisor and must not be 0.
    return remainder < 0 ? remainder + int(count) : remainder;
}

int LevelEndCtrl::level() const {
    return mBattleController()->level();
}

Ref<Player> LevelEndCtrl::me() const {
    return mBattleController()->me();
}

QTransformAnim& LevelEndCtrl::transformAnim() {
    return LinearAnim(*this, m_TransformAnim);
}

void LevelEndCtrl::OnCreate() {
    m_GameUI = GetInChildren<GameUI>();
    m_Smelters = GetAllInChildren<Smelter>();
    SetActive(m_GameUI, false);
    // The HUD and the smelters are gathered before this, because a round that content marks as
    // cleared is reported in the loop below and may win at once, which uses both.
    if (rounds.empty())
        rounds = GetAllInChildren<Round>();
    for (const Ref<Round>& round : rounds) {
        if (round->Cleared)
            OnRoundClear(*round);
    }
}

void LevelEndCtrl::OnStart() {
    SetActive(airBlock, false);
    DoActionDelay::DelayAction(kBattleHideDelay, Bind([this] { SetActive(battleGo, false); }));
    // A win only adds one, so the stored index can equal the count. With three fields, 3 is
    // written back as 0, and the loop then leaves just that field active.
    setBattleFieldIndex(WrapIndex(battleFieldIndex(), battleFields.size()));
    for (int i = 0; i < std::ssize(battleFields); ++i)
        SetActive(battleFields[i], i == battleFieldIndex());
}

void LevelEndCtrl::OnPlayerAchieved() {
    SetActive(airBlock, true);
    SetActive(m_GameUI, true);
    mBattleController()->battleCam()->ShowLevelEndCam();
    if (ladderSteps) {
        // The steps are hidden only when the sinking has ended, or the motion would not be seen.
        transformAnim().MoveTo(*ladderSteps, ladderSteps->position() - kUp * kLadderSinkDepth, kLadderSinkTime,
                               Bind([this] { SetActive(ladderSteps, false); }));
    }
    if (movePlayer) {
        // StopMove waits for the end of the walk, 1.5 seconds later.
        transformAnim().MoveTo(me()->transform(), playerBeginPos->position(), kWalkInTime,
                               Bind([this] { me()->StopMove(); }));
    }
}

void LevelEndCtrl::OnBattleDoorOpen() {
    SetActive(battleGo, true);
    SetActive(battleDoor->transform().parent(), false);
}

void LevelEndCtrl::OnRoundClear(Round& round) {
    GameDebug::LogError(Format("on round cleawrd:{0}", round.roundId));
    // The id is compared first, so the clear of another round does not mark the battle as won. A
    // second report of the last round stops here, before the counters could rise again.
    if (round.roundId != maxRound || std::exchange(m_BattleWon, true))
        return;
    mBattleController()->win = true;
    OnGameEnd();
    Celebrate();
    ClearData();
    // Adding one to the largest int would overflow, so the count restarts at 0.
    setGiantIndex(giantIndex() < std::numeric_limits<int>::max() ? giantIndex() + 1 : 0);
    setBattleFieldIndex(battleFieldIndex() + 1);
    // The index has already been raised and is not wrapped yet: a win on field 0 is logged as
    // RoundClear1, and one on field 2 of three as RoundClear3.
    Analytics::DesignEvent(
        Format("RoundClear{0}_Level{1}_Map{2}", battleFieldIndex(), level(), mBattleController()->mapId()));
}

void LevelEndCtrl::Celebrate() {
    // Without a player or a giant there is no celebration, but the win still counts.
    const Ref<Giant> giant = me() ? me()->giant() : nullptr;
    if (!giant)
        return;
    giant->SetAnimatorBool("Win", true);
    const Vec3 position = giant->transform().position();
    SpawnEffect(victoryFx, transform(), position);
    AudioController::instance().PlayBattleSound(Audio::sound_achieved, position);
}

void LevelEndCtrl::OnGameEnd() {
    SetActive(m_GameUI, false);
}

void LevelEndCtrl::ClearData() {
    for (int giantId = 1; giantId <= kLastGiantId; ++giantId)
        ClearGiantData(giantId);
    for (const Ref<Smelter>& smelter : m_Smelters)
        Prefs::DeleteKey(SmelterUnlcokWidget::SmelterGenGoldKey(smelter->smelterId));
}

void LevelEndCtrl::ClearGiantData(int giantId) {
    Prefs::DeleteKey(Giant::SizeKey(giantId));
    for (const BodyPart part : {BodyPart::Head, BodyPart::LeftArm, BodyPart::RightArm}) {
        // The value under this key is the id of the installed item, and the item's own key is
        // built from it. It must be read before the key is deleted, or that second key could no
        // longer be found.
        const std::string installedKey = Giant::GiantPartKey(giantId, part);
        Prefs::DeleteKey(GiantPartWidget::PartKey(giantId, Prefs::GetInt(installedKey)));
        Prefs::DeleteKey(installedKey);
    }
}

}  // namespace ember
