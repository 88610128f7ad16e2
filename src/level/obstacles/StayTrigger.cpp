/*
 * Applies heating, cooling and melting to a nail or weapon while it stays inside a volume.
 * StayTrigger turns raw touches into OnPlayerEnter and OnPlayerStay, and the volumes build on
 * these: fire adds heat up to a limit, water takes heat away, and ice and candles melt or kill
 * depending on the temperature. Fire and water also watch for the runner's body, which switches
 * them off. The cooling volumes share one steam timer, SteamIsDue, and the melting ones add an
 * index that picks where the steam appears.
 */
#include "level/obstacles/StayTrigger.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kWaterRunOnTime = 1;
constexpr float kWaterSteamInterval = 0.3f;
constexpr float kFlameOutMelt = 0.93f;
constexpr int kCandleScore = 10;

}  // namespace

void StayTrigger::OnTouchBegin(Collider& other) {
    if (const Ref<Player> player = NailOrWeaponOwner(other))
        OnPlayerEnter(*player);
}

void StayTrigger::OnTouchStay(Collider& other) {
    if (const Ref<Player> player = NailOrWeaponOwner(other))
        OnPlayerStay(*player);
}

void Fire::Describe(Fields<Fire>& fields) {
    fields.Add("addRate", &Fire::addRate);
    fields.Add("maxAddHeat", &Fire::maxAddHeat);
}
REGISTER_COMPONENT(Fire);

void Fire::OnTouchBegin(Collider& other) {
    // The base call comes first to handle a nail or weapon; the rest concerns the runner's body,
    // which puts the fire out.
    StayTrigger::OnTouchBegin(other);
    if (!BodyOwner(other))
        return;
    object().SetActive(false);
    SpawnEffect(GameResourceManager::fireOutFX, nullptr, transform().position());
}

void Fire::OnPlayerEnter(Player& player) {
    // The limit in OnPlayerStay is counted from this value, so each new entry allows the full gain
    // again.
    m_PlayerBeginHeat = player.temperature;
    AchievementCtrl::instance().AddOneValue(AchievementType::HeatWithFire10Times);
}

void Fire::OnPlayerStay(Player& player) {
    // Tested before adding, so the last step may overshoot: from 200 degrees with the defaults,
    // heat is still added at 1200 and stops at 1205.
    if (player.temperature - m_PlayerBeginHeat <= maxAddHeat)
        player.AddTemperature(addRate, true);
}

void CoolingTrigger::Describe(Fields<CoolingTrigger>& fields) {
    fields.Add("downRate", &CoolingTrigger::downRate);
    fields.Add("smokeFXPref", &CoolingTrigger::smokeFXPref);
}

// A true answer also restarts the interval, so ask only when ready to steam at once. The initial
// time of -1 lets a short interval such as 0.3 succeed even at time 0.
bool CoolingTrigger::SteamIsDue(float interval) {
    if (Time::time() - m_LastPlayFXTime <= interval)
        return false;
    m_LastPlayFXTime = Time::time();
    return true;
}

REGISTER_COMPONENT(WaterItem);

void WaterItem::OnTouchBegin(Collider& other) {
    StayTrigger::OnTouchBegin(other);
    if (BodyOwner(other))
        DoActionDelay::DelayAction(kWaterRunOnTime, Bind([this] { object().SetActive(false); }));
}

void WaterItem::OnPlayerStay(Player& player) {
    player.AddTemperature(downRate, true);
    if (!SteamIsDue(kWaterSteamInterval))
        return;
    const Vec3 water = transform().position();
    // Halfway to the nail in x and y, but at the water's own z: water at (0, 0, 10) and a nail at
    // (2, 1, 8) give (1, 0.5, 10).
    const Vec3 between = (water + player.nailCol->transform().position()) / 2.0f;
    SpawnEffect(smokeFXPref, transform().parent(), {between.x, between.y, water.z});
}

void MeltingTrigger::Describe(Fields<MeltingTrigger>& fields) {
    fields.Inherit<CoolingTrigger>();
    fields.Add("lerpSpeed", &MeltingTrigger::lerpSpeed);
    fields.Require("fxPoses", &MeltingTrigger::fxPoses);
    fields.Add("needTemperature", &MeltingTrigger::needTemperature);
    fields.Add("fxInterval", &MeltingTrigger::fxInterval);
}

void MeltingTrigger::Steam() {
    // Wrapping here lets callers raise the index freely: with three points, 7 becomes 1. fxPoses
    // must not be empty, as its size is the divisor.
    m_Index %= fxPoses.size();
    SpawnEffect(smokeFXPref, transform(), fxPoses[m_Index]->position());
}

void IceItem::Describe(Fields<IceItem>& fields) {
    fields.Inherit<MeltingTrigger>();
    fields.Add("targetScale", &IceItem::targetScale);
}
REGISTER_COMPONENT(IceItem);

void IceItem::OnPlayerEnter(Player& player) {
    // Judged once, on entry, so cooling inside the ice cannot turn a hot nail into a doomed one.
    killPlayer = player.temperature < needTemperature;
}

void IceItem::OnPlayerStay(Player& player) {
    if (player.temperature > 0)
        player.AddTemperature(downRate, true);
    // Compared after this step's cooling. A nail entering at 705 with a rate of -5 drops to 700
    // and melts nothing, yet survives because killPlayer is false.
    if (player.temperature > needTemperature) {
        if (SteamIsDue(fxInterval))
            Steam();
        // Each step covers a share of what is left: at 0.01, a height of 1 shrinks to 0.991 on the
        // way to 0.1.
        transform().setLocalScale(Lerp(transform().localScale(), targetScale, lerpSpeed));
        ++m_Index;
    } else if (killPlayer && !player.dead()) {
        Steam();
        player.Die("IceItem");
        player.Freeze();
        AudioController::instance().PlayBattleSound(Audio::sound_freeze, transform().position());
    }
}

void CandleItem::Describe(Fields<CandleItem>& fields) {
    fields.Inherit<MeltingTrigger>();
    fields.Add("meltRenderer", &CandleItem::meltRenderer);
    fields.Require("fireTrans", &CandleItem::fireTrans);
    fields.Require("fireTopPos", &CandleItem::fireTopPos);
    fields.Require("fireDownPos", &CandleItem::fireDownPos);
}
REGISTER_COMPONENT(CandleItem);

void CandleItem::OnStart() {
    if (!meltRenderer)
        return;
    meltRenderer->material().SetFloat("_MeltRate", 0);
    meltRenderer->material().SetVector("_ObjectBasePos", Vec4(transform().position(), 0));
}

void CandleItem::OnPlayerStay(Player& player) {
    // Unlike the ice, this checks on every step and before cooling: at 702 the candle still melts,
    // and if that step leaves 697, the next one kills.
    if (player.temperature < needTemperature) {
        if (!player.dead()) {
            PlayFx();
            player.Die("Candle");
        }
        return;
    }

    player.AddTemperature(downRate, true);
    PlayFx();
    // Approaches 1 by ever smaller steps, which is why the flame goes out at 0.93 and not at 1. At
    // a speed of 0.01 that takes 265 steps.
    m_MeltValue = Lerp(m_MeltValue, 1.0f, lerpSpeed);
    ShowMelt();
    // The old value is returned as the flag is set, so the reward below is given on the first hot
    // step only, while melting goes on above.
    if (std::exchange(m_Triggered, true))
        return;
    AchievementCtrl::instance().AddOneValue(AchievementType::Melt5Candles);
    player.score += kCandleScore;
    AudioController::instance().PlayBattleSound(Audio::sound_steam, transform().position());
    MBattleController::Haptic();
}

void CandleItem::ShowMelt() {
    if (meltRenderer)
        meltRenderer->material().SetFloat("_MeltRate", m_MeltValue);
    fireTrans->setPosition(Lerp(fireTopPos->position(), fireDownPos->position(), m_MeltValue));
    if (m_MeltValue > kFlameOutMelt)
        SetActive(fireTrans, false);
}

void CandleItem::PlayFx() {
    if (!SteamIsDue(fxInterval))
        return;
    Steam();
    // Moves on only after steam has appeared, so the points take strict turns; IceItem advances on
    // every melting step instead.
    ++m_Index;
}

}  // namespace ember
