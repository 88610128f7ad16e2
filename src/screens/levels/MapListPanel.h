#pragma once

#include "platform/content/Asset.h"
#include "screens/levels/MapListPanelData.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class Image;
class Texture;

/// The button of one level.
class MapListItem : public Component {
public:
    using Callback = std::function<void(MapListItem&)>;

    Ref<Text> lvText;
    Ref<Text> nameText;
    Ref<SceneObject> activeGo;
    Ref<SceneObject> disactiveGo;
    std::vector<Ref<SceneObject>> stars;
    Ref<Image> icon;
    std::vector<Asset<Texture>> icons;  ///< From level 1 on. Later levels keep the template's picture.

    static void Describe(Fields<MapListItem>& fields);

    const MapListItemData& data() const { return m_Data; }
    int level() const { return m_Data.level; }

    void Init(const MapListItemData& itemData, Callback onSelect);
    void OnClick() { Call(m_OnClick, *this); }
    void Release() {}

private:
    void OnActivate() override { transform().setLocalPosition({}); }

    MapListItemData m_Data;
    Callback m_OnClick;
};

class IMapListPanel {
public:
    virtual ~IMapListPanel() = default;

    virtual void OnSelectItem(MapListItem& item) = 0;
    virtual void OnClickGoBack() = 0;
};

/// A button for each level of a list.
class MapListPanel : public PanelCommon {
public:
    Ref<Transform> itemParent;  ///< Its layout arranges the buttons.
    Ref<MapListItem> MapListItemPref;

    static void Describe(Fields<MapListPanel>& fields);

    const std::vector<Ref<MapListItem>>& itemList() const { return m_ItemList; }

    /// Replaces all buttons. An entry that is missing or fails is logged and left out.
    void Init(std::optional<MapListPanelData> data, Ref<IMapListPanel> listener);
    void OnSelectItem(MapListItem& item);

private:
    void OnCreate() override;
    void GoBackToView() override;
    void AddItem(const MapListItemData& itemData);

    std::optional<MapListPanelData> m_Data;
    std::vector<Ref<MapListItem>> m_ItemList;
    Ref<IMapListPanel> m_IMapListPanel;
};

}  // namespace ember
