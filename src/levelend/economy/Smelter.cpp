/*
 * Takes what a player brings into the intake trigger, and turns it into an order for gold bars.
 * OnPlayerTrigger checks the smelter and the player, and lets TakeNail or TakeIron collect the
 * load and count its bars. It then starts the items' flight and, after a delay, the display of the
 * level together with the order to goldItemsCtrl. Iron raises m_CurValue at once, while the
 * surface follows later in IEMeltVolume, which ends by setting the fill back to 0.
 */
#include "levelend/economy/Smelter.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleDataConfig.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/GoldItemsCtrl.h"
#include "levelend/economy/IronItem.h"
#include "levelend/economy/MeltCtrl.h"
#include "levelend/economy/Widget.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"
#include "ui/panel/ShowHideObject.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kWarmUpTime = 1;     // After an unlock.
constexpr float kSettleTime = 0.2f;  // From the first item's landing to the rise of the level.
constexpr float kDisplayTime = 1;
// This is a fill and not a share: with a maxValue of 20, the drain ends at 0.5 / 20 = 0.025 of the
// way up.
constexpr float kDrainedValue = 0.5f;

// Looks for the owner of a nail or weapon first, and falls back to the owner of a cart. The result
// is null when neither is found.
Ref<Player> Bringer(const Collider& collider) {
    if (const Ref<Player> player = NailOrWeaponOwner(collider)) {
        GameDebug::Log(NailOf(collider) ? "meet player nail" : "meet player weapon");
        return player;
    }
    const Ref<Player> player = CartOwner(collider);
    if (player)
        GameDebug::Log("meet player cart");
    return player;
}

}  // namespace

void Smelter::Describe(Fields<Smelter>& fields) {
    fields.Add("smelterId", &Smelter::smelterId);
    fields.Add("playerTrigger", &Smelter::playerTrigger);
    fields.Require("leftDown", &Smelter::leftDown);
    fields.Require("rightTop", &Smelter::rightTop);
    fields.Add("maxValue", &Smelter::maxValue);
    fields.Add("valueText", &Smelter::valueText);
    fields.Require("itemsParent", &Smelter::itemsParent);
    fields.Add("uiProgress", &Smelter::uiProgress);
    fields.Add("melt", &Smelter::melt);
    fields.Require("unlockWidget", &Smelter::unlockWidget);
    fields.Add("unlock", &Smelter::unlock);
    fields.Require("goldItemsCtrl", &Smelter::goldItemsCtrl);
    fields.Add("scale2MeltFactor", &Smelter::scale2MeltFactor);
    fields.Add("moveTime", &Smelter::moveTime);
}
REGISTER_COMPONENT(Smelter);

void Smelter::OnStart() {
    CachedInChildren(melt);
    CachedInChildren(playerTrigger)->onTriggerEnter = Bind(&Smelter::OnPlayerTrigger);
    playerTrigger->onTriggerStay = Bind(&Smelter::OnPlayerTriggerStay);
    playerTrigger->onTriggerExit = Bind(&Smelter::OnPlayerTriggerExit);
    SetActive(uiProgress, false);
    // Init shows the level through melt, which must have been looked up by then.
    Init(0);
    unlockWidget->Init();
}

void Smelter::Init(int value) {
    m_CurValue = value;
    ShowMeltVolume(float(value));
}

// Updates the label and tells the level end, but does not move the surface, which is left to
// ShowMeltVolume.
void Smelter::setCurValue(int value) {
    m_CurValue = value;
    if (valueText)
        valueText->setText(FillText(value, maxValue));
    mLevelEndCtrl()->OnSmelterUpdateValue(*this);
}

QTransformAnim& Smelter::transformAnim() {
    return LinearAnim(*this, m_TransformAnim);
}

void Smelter::Unlock() {
    unlock = true;
    m_UnlockBeginTime = Time::time();
}

void Smelter::UseAll() {
    melt->AnimToValue(float(maxValue), 0, kDisplayTime);
    setCurValue(0);
}

// The value has the units of maxValue, which must not be 0: a fill of 5 out of 20 shows as 0.25.
void Smelter::ShowMeltVolume(float value) {
    const float share = value / float(maxValue);
    melt->ShowMeltVolume(share);
    if (uiProgress)
        uiProgress->Get<Slider>()->setValue(share);
}

int Smelter::GetAddMelt(int iron) const {
    return int(mLevelEndCtrl()->mBattleController()->MBattleDataConfig()->iron2Melt * float(iron));
}

Vec3 Smelter::GetRandPos() const {
    return RandomPointIn(leftDown->position(), rightTop->position());
}

void Smelter::OnPlayerTrigger(ColliderTrigger&, Collider& other) {
    if (!unlock || Time::time() - m_UnlockBeginTime < kWarmUpTime)
        return;
    const Ref<Player> player = Bringer(other);
    // A long sword reaches in from the track and from the ladder, where the runner still needs it.
    if (!player || !player->joystick)
        return;
    if (uiProgress) {
        SetActive(uiProgress, true);
        uiProgress->Show();
    }

    // TakeIron raises m_CurValue, so the level from which the display starts is saved before it.
    const int oldValue = m_CurValue;
    Load load = player->curScale() > 0 ? TakeNail(*player) : TakeIron(*player);
    player->OnUpdateIronValue();
    // Each of the two carts reports its entry, and the second must not cut the first one's display short.
    if (load.items.empty())
        return;
    StartRoutine(MoveItems(std::move(load.items)));
    // With the default moveTime, the action runs 0.3 + 0.2 = 0.5 seconds after the load is taken.
    // Its bars are fixed now, but it reads m_CurValue when it runs, and so shows iron brought in
    // meanwhile.
    DoActionDelay::DelayAction(
        moveTime + kSettleTime, Bind([this, oldValue, bars = load.bars] {
            // Two displays at once would both move the surface. Stopping the old one also drops
            // its final reset, so the fill keeps adding up.
            StopRoutine(m_Display);
            m_Display = StartRoutine(IEMeltVolume(float(oldValue), float(m_CurValue), kDisplayTime));
            goldItemsCtrl->MeltVolume(bars);
            AudioController::instance().PlayBattleSound(Audio::sound_smelt, transform().position());
            SpawnEffect(GameResourceManager::sparksFX, transform(),
                        (leftDown->position() + rightTop->position()) / 2.0f);
        }));
}

void Smelter::OnPlayerTriggerStay(ColliderTrigger& trigger, Collider& other) {
    // A long nail is in the intake before its runner has arrived.
    if (const Ref<Player> player = NailOrWeaponOwner(other); player && player->joystick && player->curScale() > 0)
        OnPlayerTrigger(trigger, other);
}

Smelter::Load Smelter::TakeNail(Player& player) {
    const Ref<MeltItem> item =
        player.useWeapon() ? Ref<MeltItem>(player.weaponCtrl()->usingWeapon()) : Ref<MeltItem>(player.nailCol);
    item->transform().SetParent(itemsParent);
    // The fraction is dropped: a factor of 1 and a scale of 2.7 order 2 bars. Unlike iron, a nail
    // leaves m_CurValue alone.
    Load load{{item}, int(scale2MeltFactor * player.curScale())};
    player.OnPutNailEnd();
    return load;
}

Smelter::Load Smelter::TakeIron(Player& player) {
    const int oldValue = m_CurValue;
    Load load;
    // The exchange empties the player's list before the loop, so a second cart's entry finds no
    // pieces and gets an empty load.
    for (const Ref<IronItem>& piece : std::exchange(player.items(), {})) {
        piece->transform().SetParent(itemsParent);
        setCurValue(m_CurValue + piece->value);
        load.items.emplace_back(piece);
    }
    // The batch is converted as a whole because GetAddMelt drops the fraction: at an iron2Melt of
    // 0.5, three pieces of value 1 give 1 bar, while one by one they would give none.
    load.bars = GetAddMelt(m_CurValue - oldValue);
    return load;
}

void Smelter::OnPlayerTriggerExit(ColliderTrigger&, Collider& other) {
    // A nail or weapon that leaves does not hide the progress display; the cart's exit does.
    if (unlock && CartOwner(other) && uiProgress)
        uiProgress->Hide();
}

Routine Smelter::MoveItems(std::vector<Ref<MeltItem>> items) {
    for (const Ref<MeltItem>& item : items) {
        // One item takes off per frame, and melts when it lands. The end action holds its own
        // reference, since the last item can still be in flight when the routine ends.
        Toss(transformAnim(), item->transform(), GetRandPos(), moveTime,
             Bind([this, item] { item->Melt(transformAnim()); }));
        co_await NextFrame{};
    }
}

Routine Smelter::IEMeltVolume(float from, float to, float time) {
    const std::function<void(float)> show = Bind(&Smelter::ShowMeltVolume);
    co_await SweepLevel(from, to, time, show);
    co_await SweepLevel(to, kDrainedValue, time, show);
    // The fill is reset after both sweeps, 1 + 1 = 2 seconds in at kDisplayTime. The surface
    // itself stays at kDrainedValue.
    setCurValue(0);
}

}  // namespace ember
