/*
 * Works through an order of gold bars at a timed pace, lays them in the slots, and hands them to a
 * player whose cart is in the trigger. A bar passes through three counts: still to make, stored in
 * the preferences, and lying in a slot. Making a bar takes one from the first count and adds one
 * to the second, and collecting lowers the second by the number handed over. The stored count may
 * exceed the bars in the slots, which then refill from it.
 */
#include "levelend/economy/GoldItemsCtrl.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/economy/GameUpgradeData.h"
#include "levelend/economy/Smelter.h"
#include "levelend/economy/Widget.h"
#include "platform/content/Fields.h"
#include "platform/content/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Prefs.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"
#include "ui/labels/NumShow.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kCollectInterval = 1;
constexpr float kForgeVolume = 0.5f;

}  // namespace

REGISTER_COMPONENT(GoldItem);

Ref<GoldItem> GoldItem::Make(Transform& parent) {
    return Instantiate(Resources::Require<GoldItem>(GameResourceManager::goldItemPath), parent);
}

void GoldItemsCtrl::Describe(Fields<GoldItemsCtrl>& fields) {
    fields.Require("genGoldPos", &GoldItemsCtrl::genGoldPos);
    fields.Require("posesParent", &GoldItemsCtrl::posesParent);
    fields.Add("fullGoldSign", &GoldItemsCtrl::fullGoldSign);
    fields.Add("toGenNumText", &GoldItemsCtrl::toGenNumText);
    fields.Require("smokeFX", &GoldItemsCtrl::smokeFX);
    // GetItemPos takes the index modulo the number of slots, which must therefore not be zero.
    fields.Check([](const GoldItemsCtrl& output) -> std::string {
        return output.posesParent && output.posesParent->childList().empty() ? "posesParent has no slots" : "";
    });
}
REGISTER_COMPONENT(GoldItemsCtrl);

void GoldItemsCtrl::OnCreate() {
    m_Smelter = GetInParents<Smelter>();
    for (const Ref<Transform>& slot : posesParent->children()) {
        m_Pos.push_back(slot->localPosition());
        SetActive(slot, false);
    }
    CachedInChildren(m_PlayerTrigger)->onTriggerStay = Bind(&GoldItemsCtrl::DoOnTriggerStay);
    SetActive(smokeFX, false);
    setToGenCount(0);
}

void GoldItemsCtrl::OnActivate() {
    // A smelter with a pad is hidden at the level's start, which cuts short the slide of its stored bars.
    for (int i = 0; i < std::ssize(m_Items); ++i)
        m_Items[i]->transform().setLocalPosition(GetItemPos(i));
}

void GoldItemsCtrl::OnStart() {
    LayStoredBars();
}

void GoldItemsCtrl::OnFrame() {
    if (m_ToGenCount <= 0) {
        SetWorking(false);
    } else if (!full() && Time::time() - m_LastGenTime > genInterval()) {
        // The clock stands still while the slots are full, so after a long wait the next bar
        // follows as soon as they are emptied.
        m_LastGenTime = Time::time();
        setToGenCount(m_ToGenCount - 1);
        Add(*GoldItem::Make(transform()));
        AudioController::instance().PlayBattleSound(Audio::sound_forge, transform().position(), kForgeVolume);
        SetWorking(true);
    }
}

// Bars ordered but not yet made join the stored count, so leaving early loses none: 3 stored and 2
// pending become 5, from which LayStoredBars fills the slots next time.
void GoldItemsCtrl::OnRemove() {
    if (m_ToGenCount > 0)
        setGenedItems(GenedItems() + m_ToGenCount);
}

QTransformAnim& GoldItemsCtrl::transformAnim() {
    return AddOnce(m_TransformAnim);
}

void GoldItemsCtrl::setToGenCount(int count) {
    m_ToGenCount = count;
    if (toGenNumText)
        toGenNumText->setNum(float(count));
}

int GoldItemsCtrl::GenedItems() const {
    return Prefs::GetCount(SmelterUnlcokWidget::SmelterGenGoldKey(m_Smelter->smelterId));
}

void GoldItemsCtrl::setGenedItems(int count) {
    Prefs::SetInt(SmelterUnlcokWidget::SmelterGenGoldKey(m_Smelter->smelterId), std::max(count, 0));
}

float GoldItemsCtrl::genInterval() const {
    return GameUpgradeData::instance().smelterGenInterval();
}

void GoldItemsCtrl::Add(GoldItem& bar) {
    if (full()) {
        Destroy(bar.object());
        return;
    }
    Lay(bar);
    setGenedItems(GenedItems() + 1);
    AchievementCtrl::instance().AddOneValue(AchievementType::Forge20MetalBricks);
}

void GoldItemsCtrl::Lay(GoldItem& bar) {
    Transform& pose = bar.transform();
    pose.SetParent(posesParent, Keep::Local);
    pose.setLocalRotation({});
    // This is a world position, so it has to be set after the change of parent.
    pose.setPosition(genGoldPos->position());
    // The size before the bar is added is the index of its slot: with 3 bars lying, the new one
    // goes to index 3.
    transformAnim().MoveTo(pose, GetItemPos(int(m_Items.size())), kSlideTime, {}, true);
    m_Items.emplace_back(bar);
    SetActive(fullGoldSign, full());
}

// Laying a stored bar leaves the stored count alone, because that count already includes it.
void GoldItemsCtrl::LayStoredBars() {
    SetActive(fullGoldSign, false);
    for (int left = GenedItems(); left > 0 && !full(); --left)
        Lay(*GoldItem::Make(transform()));
}

void GoldItemsCtrl::SetWorking(bool working) {
    // m_Working starts out false, so idle frames return here, and the smoke object stays hidden
    // until the first bar is made.
    if (std::exchange(m_Working, working) == working)
        return;
    SetActive(smokeFX, true);
    for (const Ref<ParticleSystem>& smoke : smokeFX->GetAllInChildren<ParticleSystem>())
        working ? smoke->Play() : smoke->Stop();
}

void GoldItemsCtrl::DoOnTriggerStay(ColliderTrigger&, Collider& other) {
    if (Time::time() - m_LastTriggerPlayerTime <= kCollectInterval)
        return;
    const Ref<Player> player = CartOwner(other);
    if (!player)
        return;
    m_LastTriggerPlayerTime = Time::time();
    if (m_Items.empty())
        return;
    // A bar that is still sliding to its slot would go on doing so in the cart.
    transformAnim().StopAllAnim();
    player->OnGetGold(m_Items);
    // The count is lowered before the list is cleared, as it needs the list's size. With 12 stored
    // and 8 lying in 8 slots, 4 remain and are laid at once.
    setGenedItems(GenedItems() - int(m_Items.size()));
    m_Items.clear();
    LayStoredBars();
}

}  // namespace ember
