#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"
#include "screens/shop/SkinsListVCData.h"

namespace ember {

class Image;
class SkinsListPanel;
class Text;
class Texture;

/// One cell of the shop: a skin or a bolt.
class SkinsItem : public Component {
public:
    using Callback = std::function<void(Ref<SkinsItem>)>;

    int Id = 0;
    Ref<Image> icon;
    Ref<SceneObject> lockImg;
    Ref<SceneObject> coinIcon;
    Ref<Text> priceText;  ///< Its parent is hidden for what costs nothing.
    Ref<SceneObject> selectSign;
    Ref<Text> unlockLevelText;

    static void Describe(Fields<SkinsItem>& fields);

    bool unlock() const { return m_Unlock; }
    bool canUnlock() const { return m_CanUnlock; }
    Ref<SkinsListPanel> skinsListPanel() const;

    void Init(const SkinVCData& data, Callback onSelect, Action onConfirm, Asset<Texture> sprite);
    /// After a purchase.
    void UpdateSkin(const SkinVCData& data);
    void OnClick();
    void OnClickConfirm();

private:
    Callback m_OnClick;
    Action m_OnConfirm;
    bool m_Unlock = false;
    bool m_CanUnlock = false;
    mutable Ref<SkinsListPanel> m_SkinsListPanel;
};

}  // namespace ember
