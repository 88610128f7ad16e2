/*
 * Shows one skin or bolt in the shop and reports taps on it. Init sets the cell up with its
 * callbacks and its level lock, and UpdateSkin refreshes just what a purchase changes. Both kinds
 * of tap first ask the surrounding list whether it is on its way out.
 */
#include "screens/shop/SkinsItem.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/shop/SkinsListPanel.h"
#include "shell/ConstantData.h"

namespace ember {

void SkinsItem::Describe(Fields<SkinsItem>& fields) {
    fields.Require("icon", &SkinsItem::icon);
    fields.Add("lockImg", &SkinsItem::lockImg);
    fields.Require("coinIcon", &SkinsItem::coinIcon);
    fields.Add("priceText", &SkinsItem::priceText);
    fields.Require("selectSign", &SkinsItem::selectSign);
    fields.Require("unlockLevelText", &SkinsItem::unlockLevelText);
    fields.Handler("OnClick", &SkinsItem::OnClick);
    fields.Handler("OnClickConfirm", &SkinsItem::OnClickConfirm);
}
REGISTER_COMPONENT(SkinsItem);

// The panel found is kept in a mutable member, which lets this const method store it.
Ref<SkinsListPanel> SkinsItem::skinsListPanel() const {
    return CachedInParents(m_SkinsListPanel);
}

void SkinsItem::Init(const SkinVCData& data, Callback onSelect, Action onConfirm, Asset<Texture> sprite) {
    Id = data.Id;
    m_OnClick = std::move(onSelect);
    m_OnConfirm = std::move(onConfirm);
    m_CanUnlock = data.canUnlock;
    UpdateSkin(data);
    icon->setSprite(std::move(sprite));

    // Coin icon and level text exclude each other: one shows that the item can be had now, the
    // other the level it waits for.
    SetActive(coinIcon, m_CanUnlock);
    SetActive(unlockLevelText, !m_CanUnlock);
    // Only bolts wait for a level.
    if (const ConstSkinData* bolt = ConstantData::instance().GetBolt(Id); bolt && !m_CanUnlock) {
        unlockLevelText->setText(Format("Level{0}", bolt->unlockLevel));
        GameDebug::LogError(Format("bolt {0} unlock level:{1}", Id, bolt->unlockLevel));
    }
}

void SkinsItem::UpdateSkin(const SkinVCData& data) {
    m_Unlock = data.unlock;
    SetActive(lockImg, !m_Unlock);
    if (priceText) {
        priceText->setText(std::to_string(data.price));
        // A price of 200 shows while the item is locked and disappears once it is owned; a price
        // of 0 stays hidden. Hiding the parent takes along whatever surrounds the number.
        SetActive(priceText->transform().parent(), data.price > 0 && !m_Unlock);
    }
}

void SkinsItem::OnClick() {
    // The cell must sit under a SkinsListPanel, as the result is used unchecked. Taps are dropped
    // while the list is hiding.
    if (!skinsListPanel()->toHide())
        Call(m_OnClick, Ref(this));
}

void SkinsItem::OnClickConfirm() {
    if (!skinsListPanel()->toHide())
        Call(m_OnConfirm);
}

}  // namespace ember
