/*
 * Fills a panel with one button per level and passes presses on to a listener. MapListPanel::Init
 * clears the old buttons and copies the template once for each entry, and each copy gets a
 * callback into the panel. A press thus travels from the button's OnClick through
 * MapListPanel::OnSelectItem to the listener. The button itself shows number, state, stars and
 * picture from its own copy of the data.
 */
#include "screens/levels/MapListPanel.h"

#include "core/CommonFunctions.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {

void MapListItem::Describe(Fields<MapListItem>& fields) {
    fields.Require("lvText", &MapListItem::lvText);
    fields.Add("nameText", &MapListItem::nameText);
    fields.Add("activeGo", &MapListItem::activeGo);
    fields.Add("disactiveGo", &MapListItem::disactiveGo);
    fields.Add("stars", &MapListItem::stars);
    fields.Add("icon", &MapListItem::icon);
    fields.Add("icons", &MapListItem::icons);
    fields.Handler("OnClick", &MapListItem::OnClick);
}
REGISTER_COMPONENT(MapListItem);

void MapListItem::Init(const MapListItemData& itemData, Callback onSelect) {
    m_OnClick = std::move(onSelect);
    m_Data = itemData;
    // A level that is not active hides its number behind a question mark.
    lvText->setText(m_Data.active ? std::to_string(level()) : "?");
    SetActive(activeGo, m_Data.active);
    SetActive(disactiveGo, !m_Data.active);
    // With star 2 and three star objects, the first two are shown and the third is hidden.
    for (int i = 0; i < std::ssize(stars); ++i)
        SetActive(stars[i], i < m_Data.star);
    // Levels count from 1 and the vector from 0, so level 1 takes icons[0]. A level outside the
    // range leaves the sprite alone.
    if (icon && level() >= 1 && level() <= std::ssize(icons))
        icon->setSprite(icons[level() - 1]);
}

void MapListPanel::Describe(Fields<MapListPanel>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Require("itemParent", &MapListPanel::itemParent);
    fields.Require("MapListItemPref", &MapListPanel::MapListItemPref);
}
REGISTER_COMPONENT(MapListPanel);

void MapListPanel::OnCreate() {
    PanelCommon::OnCreate();
    // The template only serves to be copied and must not appear as a button itself.
    SetActive(MapListItemPref, false);
}

void MapListPanel::Init(std::optional<MapListPanelData> data, Ref<IMapListPanel> listener) {
    m_IMapListPanel = listener;
    m_Data = std::move(data);
    // Clearing comes before the check, so that a call without data leaves an empty list instead of
    // the old buttons.
    CommonFunctions::ClearList(m_ItemList);
    if (!m_Data)
        return;
    for (const std::optional<MapListItemData>& itemData : m_Data->itemDatas) {
        if (itemData)
            Guard([&] { AddItem(*itemData); }, this);
        else
            GameDebug::LogError("data.itemDatas[i] == null");
    }
}

void MapListPanel::AddItem(const MapListItemData& itemData) {
    const Ref<MapListItem> item = Instantiate(MapListItemPref, *itemParent);
    item->object().setName(Format("Level{0}Button", itemData.level));
    // The copy is taken from a template that OnCreate switched off, so it has to be switched on.
    item->object().SetActive(true);
    m_ItemList.push_back(item);
    item->Init(itemData, Bind(&MapListPanel::OnSelectItem));
}

void MapListPanel::OnSelectItem(MapListItem& item) {
    // The listener may be empty, and a press then does nothing.
    if (m_IMapListPanel)
        m_IMapListPanel->OnSelectItem(item);
}

void MapListPanel::GoBackToView() {
    if (m_IMapListPanel)
        m_IMapListPanel->OnClickGoBack();
}

}  // namespace ember
