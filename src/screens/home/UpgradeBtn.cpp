/*
 * Runs the upgrade buttons through one shared purchase: a click raises the stored level, for coins
 * when they suffice and through a video otherwise, then the labels are refreshed and the
 * difference in bonus goes to the player already in the level. The subclasses supply the stored
 * level, the bonus for a level and the player property it changes. The labels are also polled, so
 * coins gained elsewhere show up without a click.
 */
#include "screens/home/UpgradeBtn.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/Player.h"
#include "platform/widgets/Text.h"
#include "screens/RewardedVideo.h"
#include "screens/hud/MBattleMainUI.h"
#include "shell/GameResourceManager.h"
#include "shell/MGame.h"

namespace ember {
namespace {

constexpr int kRefreshFrames = 60;
constexpr float kLeastGain = 0.0001f;
constexpr float kEffectHeight = 0.15f;

}  // namespace

void UpgradeBtn::Describe(Fields<UpgradeBtn>& fields) {
    fields.Require("lvText", &UpgradeBtn::lvText);
    fields.Require("priceText", &UpgradeBtn::priceText);
    fields.Require("mask", &UpgradeBtn::mask);
    fields.Handler("OnUpgradeJumpPower", &UpgradeBtn::OnUpgradeJumpPower);
}

MGameUser& UpgradeBtn::gameUser() const {
    return GetInParents<MBattleSceneController>()->gameUser();
}

// The price belongs to the level after the stored one: with 3 stored, level 4 is priced, which is
// also the number InitUI shows.
int UpgradeBtn::price() const {
    return MLocalUserData::GetUpgradePrice(storedLevel() + 1);
}

bool UpgradeBtn::affordable() const {
    return gameUser().coin() >= float(price());
}

void UpgradeBtn::OnFrame() {
    if (Time::frameCount() % kRefreshFrames == 0)
        InitUI();
}

void UpgradeBtn::InitUI() {
    lvText->setText(Format("Level {0}", storedLevel() + 1));
    priceText->setText(std::to_string(price()));
    // The parent is switched and not just the text, so whatever shares the price's group goes with
    // it.
    if (hidesPrice())
        SetActive(priceText->transform().parent(), affordable());
    mask->SetActive(!affordable());
}

void UpgradeBtn::OnUpgradeJumpPower() {
    // Judged afresh at the click, because the mask on screen may be up to 60 frames old.
    if (affordable())
        OnUpgrade(false);
    else
        PlayRewardedVideo(Bind([this] { OnUpgrade(true); }));
}

void UpgradeBtn::OnUpgrade(bool ad) {
    // The old bonus has to be read before RaiseLevel changes the stored level. If the bonus were
    // 0.2 before and 0.25 after, the gain would be 0.05; if the level stays the same, the gain is
    // 0 and neither effect nor sound plays.
    const float before = BonusOf(storedLevel());
    const float gain = BonusOf(RaiseLevel(ad)) - before;
    InitUI();

    Player& player = *GetInParents<MBattleMainUI>()->MBattleController()->me();
    if (gain > kLeastGain) {
        SpawnEffect(GameResourceManager::upgradeFxPath, {}, player.transform().position() + kUp * kEffectHeight);
        AudioController::instance().PlayUISound(Audio::sound_buy_ui);
    }
    AddBonus(player, gain);
}

REGISTER_COMPONENT(LengthUpgradeBtn);

int LengthUpgradeBtn::storedLevel() const {
    return gameUser().boltLengthLevel();
}

int LengthUpgradeBtn::RaiseLevel(bool ad) const {
    return gameUser().UpgradeBoltLengthLevel(ad);
}

float LengthUpgradeBtn::BonusOf(int level) const {
    return MLocalUserData::GetAddBoltLengthWithLevel(level);
}

// The bonus is the gain over the level before, so it is added to the present scale and leaves
// whatever else has built up there.
void LengthUpgradeBtn::AddBonus(Player& player, float bonus) const {
    player.setCurScaleZ(player.curScaleZ() + bonus);
    player.UpdateScale(true);
}

REGISTER_COMPONENT(RadiusUpgradeBtn);

int RadiusUpgradeBtn::storedLevel() const {
    return gameUser().boltRadiusLevel();
}

int RadiusUpgradeBtn::RaiseLevel(bool ad) const {
    return gameUser().UpgradeBoltRadiusLevel(ad);
}

float RadiusUpgradeBtn::BonusOf(int level) const {
    return MLocalUserData::GetAddBoltRadiusWithLevel(level);
}

void RadiusUpgradeBtn::AddBonus(Player& player, float bonus) const {
    player.setCurScaleX(player.curScaleX() + bonus);
    player.UpdateScale(true);
}

REGISTER_COMPONENT(SpeedUpgradeBtn);

int SpeedUpgradeBtn::storedLevel() const {
    return gameUser().speedLevel();
}

int SpeedUpgradeBtn::RaiseLevel(bool ad) const {
    return gameUser().UpgradeSpeedLevel(ad);
}

float SpeedUpgradeBtn::BonusOf(int level) const {
    return MLocalUserData::GetAddSpeedWithLevel(level);
}

void SpeedUpgradeBtn::AddBonus(Player& player, float bonus) const {
    player.setSpeed(player.speed() + bonus);
    // Copies the raised speed into the current one, so that the gain counts at once.
    player.setCurMoveSpeed(player.speed());
}

}  // namespace ember
