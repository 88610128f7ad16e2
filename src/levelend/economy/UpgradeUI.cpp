/*
 * Sells three upgrades for the player's melt: capacity, move speed and smelter speed. A click
 * handler reads the current level, lets PayToLeave check and charge, then raises the level in
 * GameUpgradeData and redraws its own row. Levels and melt are read afresh on each call and not
 * copied here. The player is reached through the house above the panel, so m_House has to be found
 * before a row is drawn or a click handled.
 */
#include "levelend/economy/UpgradeUI.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/economy/GameUpgradeData.h"
#include "levelend/economy/UpgradeHouse.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

// Indexed by the level being left, so entry 0 pays for the step up from level 0, and leaving level
// 3 costs 50.
constexpr std::array kPrices{10, 20, 40, 50, 60, 80, 100, 110, 120, 130, 150};
constexpr int kOtherPrice = 100;

GameUpgradeData& Upgrades() {
    return GameUpgradeData::instance();
}

bool IsTop(int level) {
    return level >= GameUpgradeData::kTopLevel;
}

}  // namespace

void UpgradeUI::Describe(Fields<UpgradeUI>& fields) {
    fields.Inherit<AlphaShowHideUI>();
    fields.Require("capacityPriceText", &UpgradeUI::capacityPriceText);
    fields.Require("capacityMask", &UpgradeUI::capacityMask);
    fields.Require("moveSpeedPriceText", &UpgradeUI::moveSpeedPriceText);
    fields.Require("moveSpeedMask", &UpgradeUI::moveSpeedMask);
    fields.Require("smelterPriceText", &UpgradeUI::smelterPriceText);
    fields.Require("smelterSpeedMask", &UpgradeUI::smelterSpeedMask);
    fields.Handler("OnClickUpgradeCapacity", &UpgradeUI::OnClickUpgradeCapacity);
    fields.Handler("OnClickUpgradeMoveSpeed", &UpgradeUI::OnClickUpgradeMoveSpeed);
    fields.Handler("OnClickUpgradeSmelterSpeed", &UpgradeUI::OnClickUpgradeSmelterSpeed);
    fields.Handler("GoBack", &UpgradeUI::GoBack);
}
REGISTER_COMPONENT(UpgradeUI);

void UpgradeUI::OnCreate() {
    AlphaShowHideUI::OnCreate();
    m_House = GetInParents<UpgradeHouse>();
}

// Melt and levels can change while the panel is inactive, so each activation redraws all three
// rows.
void UpgradeUI::OnActivate() {
    UpdateCapacityPrice();
    UpdateMoveSpeedPrice();
    UpdateSmelterSpeedPrice();
}

int UpgradeUI::GetPriceWithLevel(int level) {
    // Levels 0 to 10 read the table, level 10 giving 150; a negative level, or one from 11 on,
    // costs kOtherPrice. std::ssize keeps the comparison signed.
    return level >= 0 && level < std::ssize(kPrices) ? kPrices[level] : kOtherPrice;
}

int UpgradeUI::capacityPrice() const {
    return GetPriceWithLevel(Upgrades().capacityLevel());
}

int UpgradeUI::moveSpeedPrice() const {
    return GetPriceWithLevel(Upgrades().moveSpeedLevel());
}

int UpgradeUI::smelterSpeedPrice() const {
    return GetPriceWithLevel(Upgrades().smelterSpeedLevel());
}

void UpgradeUI::UpdateCapacityPrice() {
    ShowRow(Upgrades().capacityLevel(), *capacityPriceText, *capacityMask);
}

void UpgradeUI::UpdateMoveSpeedPrice() {
    ShowRow(Upgrades().moveSpeedLevel(), *moveSpeedPriceText, *moveSpeedMask);
}

void UpgradeUI::UpdateSmelterSpeedPrice() {
    ShowRow(Upgrades().smelterSpeedLevel(), *smelterPriceText, *smelterSpeedMask);
}

void UpgradeUI::OnClickUpgradeCapacity() {
    if (!PayToLeave(Upgrades().capacityLevel()))
        return;
    // Comes after the payment because the price follows from the current level: raised first, the
    // step from level 0 would cost 20 instead of 10.
    Upgrades().UpgradeCapacity();
    player()->OnUpdateCapacity();
    // Comes last, so that the text and the mask see both the new level and the melt that is left.
    UpdateCapacityPrice();
}

void UpgradeUI::OnClickUpgradeMoveSpeed() {
    if (!PayToLeave(Upgrades().moveSpeedLevel()))
        return;
    Upgrades().UpgradeMoveSpeed();
    player()->OnUpdateMoveSpeed();
    UpdateMoveSpeedPrice();
}

void UpgradeUI::OnClickUpgradeSmelterSpeed() {
    if (!PayToLeave(Upgrades().smelterSpeedLevel()))
        return;
    Upgrades().UpgradeSmelterSpeed();
    UpdateSmelterSpeedPrice();
}

void UpgradeUI::GoBack() {
    // The cart may have driven in again during the fade.
    Hide(Bind([this] { object().SetActive(isShowing); }));
}

Ref<Player> UpgradeUI::player() const {
    return m_House->mBattleController()->me();
}

bool UpgradeUI::CanLeave(int level) const {
    // The player is tested before its melt is read, so until the level is set up the answer is
    // false and the rows stay masked. Having exactly the price is enough: at level 2, 40 melt will
    // do and 39 will not.
    return !IsTop(level) && player() && player()->curMeltValue() >= GetPriceWithLevel(level);
}

void UpgradeUI::ShowRow(int level, MeshText& price, SceneObject& mask) const {
    // The top level has no next price, and CanLeave refuses it too, so a MAX row is also masked.
    price.setText(IsTop(level) ? "MAX" : Format("{0} KG", GetPriceWithLevel(level)));
    mask.SetActive(!CanLeave(level));
}

bool UpgradeUI::PayToLeave(int level) {
    // Decided once and kept, since UseMelt lowers the melt and asking again afterwards could give
    // another answer. The callers raise the level only when this is true.
    const bool sold = CanLeave(level);
    AudioController::instance().PlayUISound(sold ? Audio::sound_buy_ui : Audio::sound_deny_ui);
    if (sold) {
        player()->UseMelt(GetPriceWithLevel(level), m_House->transform().position());
        SpawnEffect(GameResourceManager::upgradeFxPath, m_House->transform(), player()->transform().position());
    }
    return sold;
}

}  // namespace ember
