#pragma once

#include "screens/shop/SkinsListPanel.h"
#include "ui/navigation/ViewController.h"

namespace ember {

class MBattleController;
class MBattleSceneController;
class MGameUser;

/// The shop. Whatever is selected shows on the runner at once; on leaving, only what the player owns stays on.
class SkinsListViewController : public ViewController, public ISkinsListPanel {
public:
    static SkinsListVCData GetSkinsListVCData(const MGameUser& user);

    Ref<MBattleSceneController> battleSceneController() const;
    Ref<MBattleController> battleScene() const;
    Ref<SkinsListPanel> panel() const { return m_Panel; }

    /// Call it right after loading the display. Without a template it gives nothing, and the home screen returns.
    Ref<SkinsListPanel> Init(SkinsListVCData data);

    void WillLoadView() override;
    void DidLoadView() override;
    void WillHideView() override;
    void OnViewDelete() override;

    void OnSelectSkin(int skinId) override;
    void OnSelectBolt(int id) override;
    void OnConfirmBolt() override;
    void OnConfirmSkin() override;
    void OnBuy() override;

private:
    virtual void InitUI();
    void BuySkin(MGameUser& user, int id);
    void BuyBolt(MGameUser& user, int id);

    Ref<SkinsListPanel> m_Panel;
    SkinsListVCData m_Data;
    int m_CurSkinId = 0;  ///< What a preview that is not kept goes back to.
    int m_CurBoltId = 0;
    float m_LevelShadowDistance = 0;
};

}  // namespace ember
