/*
 * Fills the shop with a cell per skin and per bolt, shows one of two tabs, and turns presses into
 * calls on uiListener, which does the previewing, buying and saving. Init rebuilds both lists and
 * picks the default cells, and picking already calls the listener, so uiListener has to be set
 * first. The ways out share m_ToHide: once it is set, buying and a second return home are ignored
 * until Init clears it.
 */
#include "screens/shop/SkinsListPanel.h"

#include "core/AudioController.h"
#include "core/CommonFunctions.h"
#include "platform/widgets/Image.h"
#include "screens/MenuPanel.h"
#include "screens/shop/SkinsItem.h"
#include "shell/GameResourceManager.h"
#include "ui/controls/UITouchObject.h"

namespace ember {
namespace {

// Gives an empty Ref when no cell has the id, so callers must test it before use.
Ref<SkinsItem> FindItem(const std::vector<Ref<SkinsItem>>& items, int id) {
    const auto found = std::ranges::find(items, id, &SkinsItem::Id);
    return found == items.end() ? Ref<SkinsItem>() : *found;
}

void MarkSelected(const std::vector<Ref<SkinsItem>>& items, Ref<SkinsItem> selected) {
    for (const Ref<SkinsItem>& item : items)
        SetActive(item->selectSign, item == selected);
}

}  // namespace

void SkinsListPanel::Describe(Fields<SkinsListPanel>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Require("goBack", &SkinsListPanel::goBack);
    fields.Require("skinItemsParent", &SkinsListPanel::skinItemsParent);
    fields.Require("boltItemsParent", &SkinsListPanel::boltItemsParent);
    fields.Require("skinsItemPref", &SkinsListPanel::skinsItemPref);
    fields.Require("buyBtn", &SkinsListPanel::buyBtn);
    fields.Add("showingSkin", &SkinsListPanel::showingSkin);
    fields.Require("skinObj", &SkinsListPanel::skinObj);
    fields.Require("bolttObj", &SkinsListPanel::bolttObj);
    fields.Require("skinBtn", &SkinsListPanel::skinBtn);
    fields.Require("boltBtn", &SkinsListPanel::boltBtn);
    fields.Add("selectedBtnColor", &SkinsListPanel::selectedBtnColor);
    fields.Add("unselectedBtnColor", &SkinsListPanel::unselectedBtnColor);
    fields.Handler("OnSelectSkin", &SkinsListPanel::OnSelectSkin);
    fields.Handler("OnSelectBolt", &SkinsListPanel::OnSelectBolt);
    fields.Handler("OnBuy", &SkinsListPanel::OnBuy);
}
REGISTER_COMPONENT(SkinsListPanel);

void SkinsListPanel::OnCreate() {
    PanelCommon::OnCreate();
    SetActive(skinsItemPref, false);
}

void SkinsListPanel::Init(const SkinsListVCData& data) {
    // Init may run again on the same panel, and without this the old cells would stay beside the
    // new ones.
    CommonFunctions::ClearList(m_SkinItems);
    for (const SkinVCData& skin : data.skins) {
        AddItem(m_SkinItems, *skinItemsParent, Format("Skin{0}", skin.Id))
            .Init(skin, Bind(&SkinsListPanel::OnSelectSkinItem), Bind(&SkinsListPanel::OnConfirmSkin),
                  GameResourceManager::LoadSkinIcon(skin.Id));
    }
    OnSelectSkinItem(FindItem(m_SkinItems, data.defaultSkin));

    CommonFunctions::ClearList(m_BoltItems);
    for (const SkinVCData& bolt : data.bolts) {
        AddItem(m_BoltItems, *boltItemsParent, Format("Bolt{0}", bolt.Id))
            .Init(bolt, Bind(&SkinsListPanel::OnSelectBoltItem), Bind(&SkinsListPanel::OnConfirmBolt),
                  GameResourceManager::LoadBoltIcon(bolt.Id));
    }
    OnSelectBoltItem(FindItem(m_BoltItems, data.defaultBolt));

    ShowTab(showingSkin);
    m_ToHide = false;
    goBack->AddListener(Bind(&SkinsListPanel::GoBackToBattleUI), {}, {}, {});
}

SkinsItem& SkinsListPanel::AddItem(Items& items, Transform& parent, std::string name) {
    // The result refers to the cell and not to its slot in the vector, so it stays good when a
    // later addition moves the slots.
    SkinsItem& item = *items.emplace_back(Instantiate(skinsItemPref, parent));
    item.object().setName(std::move(name));
    // The template was turned off in OnCreate, so its copy has to be turned on.
    item.object().SetActive(true);
    return item;
}

// showingSkin does more than pick the tab: the controller reads it to tell whether a purchase is
// for a skin or a bolt.
void SkinsListPanel::ShowTab(bool skins) {
    showingSkin = skins;
    skinBtn->setColor(skins ? selectedBtnColor : unselectedBtnColor);
    boltBtn->setColor(skins ? unselectedBtnColor : selectedBtnColor);
    skinObj->SetActive(skins);
    bolttObj->SetActive(!skins);
    (skins ? skinBtn : boltBtn)->transform().setSiblingIndex(Transform::kLastSibling);
}

void SkinsListPanel::OnBuy() {
    if (!m_ToHide)
        uiListener->OnBuy();
}

void SkinsListPanel::OnSelectSkinItem(Ref<SkinsItem> item) {
    // Empty when the default id has no cell; the preview, the signs and the button then stay as
    // they were.
    if (!item)
        return;
    uiListener->OnSelectSkin(item->Id);
    buyBtn->SetActive(!item->unlock());
    MarkSelected(m_SkinItems, item);
}

void SkinsListPanel::OnSelectBoltItem(Ref<SkinsItem> item) {
    if (!item)
        return;
    uiListener->OnSelectBolt(item->Id);
    // A bolt above the player's level hides the button, while a skin shows it and leaves the level
    // to the test made on buying.
    buyBtn->SetActive(!item->unlock() && item->canUnlock());
    MarkSelected(m_BoltItems, item);
}

void SkinsListPanel::OnConfirmSkin() {
    uiListener->OnConfirmSkin();
    Leave();
}

void SkinsListPanel::OnConfirmBolt() {
    uiListener->OnConfirmBolt();
    Leave();
}

void SkinsListPanel::GoBackToBattleUI(Vec2 /*pos*/) {
    AudioController::instance().PlayUISound(Audio::btn_common);
    Leave();
}

void SkinsListPanel::Leave() {
    // The old value decides: the first call finds false and goes home, a later one finds true and
    // does nothing.
    if (!std::exchange(m_ToHide, true))
        MenuPanel::ReturnHome(*m_Controller);
}

void SkinsListPanel::UpdateItem(const Items& items, const SkinVCData& data) {
    if (const Ref<SkinsItem> item = FindItem(items, data.Id))
        item->UpdateSkin(data);
    // Runs even when no cell matched. After a purchase unlock is true, so the button goes away.
    buyBtn->SetActive(!data.unlock);
}

}  // namespace ember
