#pragma once

#include "screens/shop/SkinsListVCData.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class Image;
class SkinsItem;
class UITouchObject;

class ISkinsListPanel {
public:
    virtual ~ISkinsListPanel() = default;

    /// These two ask for a preview.
    virtual void OnSelectSkin(int skinId) = 0;
    virtual void OnSelectBolt(int id) = 0;
    virtual void OnConfirmBolt() = 0;
    virtual void OnConfirmSkin() = 0;
    virtual void OnBuy() = 0;
};

/// The shop's two tabs of cells, and the one buy button that they share.
class SkinsListPanel : public PanelCommon {
public:
    Ref<ISkinsListPanel> uiListener;
    Ref<UITouchObject> goBack;  ///< A press on it leaves the shop.
    Ref<Transform> skinItemsParent;
    Ref<Transform> boltItemsParent;
    Ref<SkinsItem> skinsItemPref;
    Ref<SceneObject> buyBtn;
    bool showingSkin = true;
    Ref<SceneObject> skinObj;
    Ref<SceneObject> bolttObj;
    Ref<Image> skinBtn;
    Ref<Image> boltBtn;
    Color selectedBtnColor{0, 0, 1, 1};
    Color unselectedBtnColor{0, 0, 1, 1};

    static void Describe(Fields<SkinsListPanel>& fields);

    /// Leaving has begun.
    bool toHide() const { return m_ToHide; }

    void Init(const SkinsListVCData& data);
    /// The tab buttons. The buy button stays as the last choice of a cell left it.
    void OnSelectSkin() { ShowTab(true); }
    void OnSelectBolt() { ShowTab(false); }
    void OnBuy();

    void OnSelectSkinItem(Ref<SkinsItem> item);
    void OnSelectBoltItem(Ref<SkinsItem> item);
    void OnConfirmSkin();
    void OnConfirmBolt();
    void GoBackToBattleUI(Vec2 pos);

    /// After a purchase.
    void UpdateSkin(const SkinVCData& data) { UpdateItem(m_SkinItems, data); }
    void UpdateBolt(const SkinVCData& data) { UpdateItem(m_BoltItems, data); }

private:
    using Items = std::vector<Ref<SkinsItem>>;

    void OnCreate() override;

    SkinsItem& AddItem(Items& items, Transform& parent, std::string name);
    void ShowTab(bool skins);
    void UpdateItem(const Items& items, const SkinVCData& data);
    void Leave();

    Items m_SkinItems;
    Items m_BoltItems;
    bool m_ToHide = false;
};

}  // namespace ember
