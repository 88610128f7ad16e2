/*
 * Keeps a yard's giant: creates it, fills it with the player's melt, takes it back after a ride
 * and replaces it when it dies. Touching the size pad leads through OnSizeInfoTrigger() to
 * GrowGiant() after half a second, and to OnGiantFilled() once the growth ends with a full giant.
 * In between, m_MeltInFlight holds melt that the player has paid but the giant has not received.
 * Init() serves both the first giant and its successors.
 */
#include "levelend/giant/GiantBase.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantPartWidget.h"
#include "levelend/giant/GiantSwitch.h"
#include "levelend/yard/BattleDoor.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Slider.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kPourToGrowthTime = 0.5f;
constexpr int kRedGiantId = 2;

}  // namespace

void GiantBase::Describe(Fields<GiantBase>& fields) {
    fields.Require("giantPos", &GiantBase::giantPos);
    fields.Add("giantSwitch", &GiantBase::giantSwitch);
    fields.Require("playerLandPos", &GiantBase::playerLandPos);
    fields.Require("exitTrigger", &GiantBase::exitTrigger);
    fields.Require("giantPrefs", &GiantBase::giantPrefs);
    fields.Add("partWidgets", &GiantBase::partWidgets);
}
REGISTER_COMPONENT(GiantBase);

void GiantBase::OnCreate() {
    // Has to precede Init(), which shows or hides the switch.
    CachedInChildren(giantSwitch);
    Init();
}

void GiantBase::OnRemove() {
    // Melt still on its way has already left the player, so it is written straight to the stored
    // size: 40 stored and 30 in flight make 70.
    if (m_MeltInFlight > 0)
        Prefs::SetInt(m_SizeKey, Prefs::GetCount(m_SizeKey) + m_MeltInFlight);
}

void GiantBase::Init() {
    // giantPrefs must hold at least one entry, or there is nothing to index.
    const int index = LevelEndCtrl::WrapIndex(LevelEndCtrl::giantIndex(), giantPrefs.size());
    m_CurGiant = Instantiate(giantPrefs[index], *giantPos);
    // Comes before the giant's Init(), which moves the size pad out only if the giant is active.
    SetActive(m_CurGiant, true);
    m_CurGiant->transform().setLocalPosition(Vec3(0));
    m_CurGiant->Init(Bind(&GiantBase::OnSizeInfoTrigger));
    m_CurGiant->rigidbody()->setIsKinematic(true);
    m_SizeKey = Giant::SizeKey(m_CurGiant->giantId);

    // A full giant offers the switch, and its part pads if it has them; one still to be filled
    // shows the size pad and the locked door.
    const bool full = m_CurGiant->maxSize();
    SetActive(m_CurGiant->sizeWidgetInfo, !full);
    SetActive(giantSwitch, full);
    for (const Ref<GiantPartWidget>& pad : partWidgets)
        SetActive(pad, full && m_CurGiant->partWidget);
    BattleDoor& door = *mLevelEndCtrl()->battleDoor;
    if (full)
        door.HideLock(true);
    else
        SetActive(door.lockGo, true);
}

void GiantBase::OnSizeInfoTrigger(Collider& obj) {
    if (m_CurGiant->maxSize())
        return;
    const Ref<Player> player = AcceptPour(obj, m_LastTriggerPlayerTime);
    if (!player)
        return;
    // Takes no more than fits: a player with 50 and a giant at 80 of 100 give 20.
    m_MeltInFlight = std::min(player->curMeltValue(), m_CurGiant->maxValue - m_CurGiant->curValue());
    player->UseMelt(m_MeltInFlight, m_CurGiant->transform().position());
    DoActionDelay::DelayAction(kPourToGrowthTime, Bind([this, player] { GrowGiant(player); }));
}

void GiantBase::GrowGiant(Ref<Player> player) {
    // Zeroes the amount while handing it over, so that OnRemove() cannot store it a second time.
    m_CurGiant->Grow(std::exchange(m_MeltInFlight, 0), Bind([this, player] {
                         if (m_CurGiant->maxSize())
                             OnGiantFilled(*player);
                     }));
    const Vec3 position = m_CurGiant->transform().position();
    AudioController::instance().PlayBattleSound(Audio::sound_scale, position);
    // Read after Grow(), so the effect matches the size the giant is growing to.
    if (const Ref<SceneObject> effect = SpawnEffect(GameResourceManager::growUpFxPath, transform(), position))
        effect->transform().setLocalScale(Vec3(m_CurGiant->Value2Scale(m_CurGiant->curValue())));
}

void GiantBase::OnGiantFilled(Player& player) {
    LevelEndCtrl& area = *mLevelEndCtrl();
    // The switch appears from the callback of the pad's exit, so the two follow one another.
    PopOut(area.transformAnim(), m_CurGiant->sizeWidgetInfo->transform(),
           Bind([this] { PopIn(mLevelEndCtrl()->transformAnim(), giantSwitch->transform()); }));
    if (m_CurGiant->partWidget) {
        for (const Ref<GiantPartWidget>& pad : partWidgets)
            PopIn(area.transformAnim(), pad->transform());
    }
    area.battleDoor->HideLock(true);
    AchievementCtrl::instance().AddOneValue(AchievementType::Grow1Giant);
    if (m_CurGiant->giantId == kRedGiantId)
        AchievementCtrl::instance().AddOneValue(AchievementType::GrowARedGiant);
    // Whatever melt the player still carries is used up as well.
    player.UseMelt(player.curMeltValue(), m_CurGiant->transform().position());
}

void GiantBase::OnTouchBegin(Collider& other) {
    const Ref<Giant> returning = other.Get<Giant>();
    // A giant that rests here, or has been mounted but not yet left, is not active and must not be
    // parked.
    if (!returning || !returning->active())
        return;
    returning->Disactive();
    giantSwitch->SetOff();
}

// All changes to the dead giant come first, because Init() points m_CurGiant at a new one. The
// stored data is cleared before that too, since the new giant reads its size and parts from it.
void GiantBase::OnGiantDie() {
    m_CurGiant->rigidbody()->setIsKinematic(true);
    SetActive(m_CurGiant->hpProgress, false);
    if (const Ref<Player> rider = m_CurGiant->player())
        rider->OffGiant();
    LevelEndCtrl::ClearGiantData(m_CurGiant->giantId);
    Init();
}

}  // namespace ember
