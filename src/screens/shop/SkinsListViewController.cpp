/*
 * Runs the shop over the live battle scene: a choice in the panel changes the runner at once,
 * while the player's record waits for a purchase or a confirmation. Init opens the panel and keeps
 * the data, and WillLoadView sets up the close-up that WillHideView takes back. battleScene()
 * holds what is being previewed, while m_CurSkinId and m_CurBoltId hold what to return to if that
 * is not owned.
 */
#include "screens/shop/SkinsListViewController.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/Localization.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/NailSizeController.h"
#include "level/player/Player.h"
#include "platform/render/Environment.h"
#include "platform/services/Analytics.h"
#include "platform/widgets/Text.h"
#include "screens/MenuPanel.h"
#include "shell/ConstantData.h"
#include "shell/MGame.h"
#include "ui/panel/ViewPath.h"

namespace ember {
namespace {

/// Shadows that reach down the whole track are too coarse from this near, and come loose from the feet.
constexpr float kCloseUpShadowDistance = 12;
/// The nail is shown at one size: a fresh one is too small to judge, and an upgraded one too long for the view.
constexpr float kShownNailSize = 0.85f;

/// Null unless the item is on sale to this player, who is told when only coins are lacking.
SkinVCData* FindAffordable(std::vector<SkinVCData>& items, int id, const MGameUser& user) {
    // An unknown id and an item above the player's level both count as not on sale: they get the
    // deny sound without a notice.
    const auto item = std::ranges::find(items, id, &SkinVCData::Id);
    const bool onSale = item != items.end() && item->canUnlock;
    // Having exactly the price is enough: 300 coins buy an item of 300, and 299 bring the notice.
    if (onSale && user.coin() >= float(item->price))
        return &*item;
    AudioController::instance().PlayUISound(Audio::sound_deny_ui);
    if (onSale)
        Game::Instance()->ShowNoticePanel(Localization::instance().GetValue("coin_not_enough"));
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(SkinsListViewController);

SkinsListVCData SkinsListViewController::GetSkinsListVCData(const MGameUser& user) {
    const ConstantData& tables = ConstantData::instance();
    SkinsListVCData data;
    for (const ConstSkinData& skin : tables.skins)
        data.skins.push_back({skin.id, user.IsSkinUnlock(skin.id), skin.price, user.level() >= skin.unlockLevel});
    for (const ConstSkinData& bolt : tables.bolts) {
        // The default bolt counts as owned even if the user's record does not list it.
        const bool unlock = bolt.id == ConstantData::defaultBolt || user.IsBoltUnlock(bolt.id);
        data.bolts.push_back({bolt.id, unlock, bolt.price, user.level() >= bolt.unlockLevel});
    }
    // A stored id below the default is raised to it. With a default of 1, a stored 0 opens the
    // shop on 1 and a stored 4 opens it on 4.
    data.defaultSkin = std::max(user.curRoleId(), ConstantData::defaultSkin);
    data.defaultBolt = std::max(user.curBoltId(), ConstantData::defaultBolt);
    return data;
}

Ref<MBattleSceneController> SkinsListViewController::battleSceneController() const {
    return GetInParents<MBattleSceneController>();
}

Ref<MBattleController> SkinsListViewController::battleScene() const {
    return battleSceneController()->mBattleController();
}

Ref<SkinsListPanel> SkinsListViewController::Init(SkinsListVCData data) {
    // The panel is made once and filled again by later calls. If it cannot be opened the data is
    // still kept, and DidLoadView goes home.
    if (!m_Panel)
        InitUI();
    GameDebug::LogError(Format("data != null:{0}", true));
    m_Data = std::move(data);
    m_CurSkinId = m_Data.defaultSkin;
    m_CurBoltId = m_Data.defaultBolt;
    if (m_Panel)
        m_Panel->Init(m_Data);
    return m_Panel;
}

void SkinsListViewController::InitUI() {
    m_Panel = MenuPanel::Open<SkinsListPanel>(*this, ViewPath::skinsListPanel, "skinsListPanel");
    if (m_Panel)
        m_Panel->uiListener = this;
}

void SkinsListViewController::WillLoadView() {
    battleScene()->ShowSkinCam();
    // Keeps the level's own distance for WillHideView. Two loads without a hide between them would
    // keep the close-up value instead.
    m_LevelShadowDistance = std::exchange(Environment::current().shadowDistance, kCloseUpShadowDistance);
    // From this near the weight would fill the view.
    battleScene()->me()->valueText->setEnabled(false);
    battleScene()->me()->GetInChildren<NailSizeController>()->UpdateSize(kShownNailSize, kShownNailSize, false);
}

void SkinsListViewController::DidLoadView() {
    if (!m_Panel)
        MenuPanel::ReturnHome(*this);
}

void SkinsListViewController::WillHideView() {
    MenuPanel::FadeOut(m_Panel);
    // The back button leaves without confirming, so both kinds are settled here, however the shop
    // was left.
    OnConfirmSkin();
    OnConfirmBolt();
    battleScene()->ShowNormalCam();
    Environment::current().shadowDistance = m_LevelShadowDistance;
    battleScene()->me()->valueText->setEnabled(true);
    battleScene()->me()->UpdateScale(false);
}

void SkinsListViewController::OnViewDelete() {
    DestroyObject(m_Panel);
}

void SkinsListViewController::OnSelectSkin(int skinId) {
    if (skinId == battleScene()->skinId())
        return;
    GameDebug::LogError(Format("选择皮肤：{0}", skinId));
    battleScene()->OnUpdateRole(skinId);
}

void SkinsListViewController::OnSelectBolt(int id) {
    if (id == battleScene()->boltId())
        return;
    GameDebug::LogError(Format("选择钉子：{0}", id));
    battleScene()->OnUpdateBolt(id);
}

// Say the player wears 2 and previews 5. If 5 is owned it becomes m_CurSkinId and is saved; if it
// is locked, 2 is saved again and the runner changes back to it. Without a user nothing is saved,
// and the runner still goes back.
void SkinsListViewController::OnConfirmSkin() {
    const int shown = battleScene()->skinId();
    MGameUser* user = MGame::MUser();
    if (user && user->IsSkinUnlock(shown)) {
        m_CurSkinId = shown;
        GameDebug::LogError(Format("确认皮肤：{0}", shown));
    } else {
        GameDebug::Log(Format("皮肤{0} lock, return to ：{1}", shown, m_CurSkinId));
    }
    // Also after a locked preview, which may go back to a skin that has just been bought.
    if (user)
        user->UpdateCurSkinId(m_CurSkinId);
    battleScene()->OnUpdateRole(m_CurSkinId);
}

void SkinsListViewController::OnConfirmBolt() {
    const int shown = battleScene()->boltId();
    MGameUser* user = MGame::MUser();
    if (user && user->IsBoltUnlock(shown)) {
        m_CurBoltId = shown;
        GameDebug::LogError(Format("确认钉子：{0}", shown));
    } else {
        GameDebug::Log(Format("钉子{0} lock, return to ：{1}", shown, m_CurBoltId));
    }
    if (user)
        user->UpdateCurBoltId(m_CurBoltId);
    battleScene()->OnUpdateBolt(m_CurBoltId);
}

void SkinsListViewController::OnBuy() {
    MGameUser* user = MGame::MUser();
    if (!user)
        return;
    // The item bought is the one on the runner, of the kind whose tab is open.
    if (m_Panel->showingSkin)
        BuySkin(*user, battleScene()->skinId());
    else
        BuyBolt(*user, battleScene()->boltId());
}

void SkinsListViewController::BuySkin(MGameUser& user, int id) {
    SkinVCData* skin = FindAffordable(m_Data.skins, id, user);
    // AddSkin has the last word: when it refuses, the shop's data, the panel and the id to return
    // to stay as they were.
    if (!skin || !user.AddSkin(id))
        return;
    // The pointer leads into m_Data.skins, so this changes the shop's own copy, which the panel
    // then gets.
    skin->unlock = true;
    m_Panel->UpdateSkin(*skin);
    AudioController::instance().PlayUISound(Audio::sound_buy_ui);
    GameDebug::Log("buy skin suc");
    // A later preview of a locked skin now goes back to this one, even if the player never presses
    // confirm.
    m_CurSkinId = id;
    Analytics::DesignEvent(Format("Buy_Skin_{0}", id));
}

// Takes the steps of BuySkin, in the same order, on the bolts' list and id.
void SkinsListViewController::BuyBolt(MGameUser& user, int id) {
    SkinVCData* bolt = FindAffordable(m_Data.bolts, id, user);
    if (!bolt || !user.AddBolt(id))
        return;
    bolt->unlock = true;
    m_Panel->UpdateBolt(*bolt);
    AudioController::instance().PlayUISound(Audio::sound_buy_ui);
    GameDebug::Log("buy bolt suc");
    m_CurBoltId = id;
    Analytics::DesignEvent(Format("Buy_Bolt_{0}", id));
}

}  // namespace ember
