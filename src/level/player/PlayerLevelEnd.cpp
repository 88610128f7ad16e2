/*
 * Runs the player's part after the track: collecting iron, carrying and spending melt, riding a
 * giant and earning coins. OnAchieveLevelEnd marks the arrival, and OnWinPrepare loads the saved
 * melt and the upgrades and can swap the nail for the carts. From there m_CurMeltValue is the real
 * amount of melt, and m_Golds merely shows it, bar by bar up to a limit. Changes to the melt go
 * through setCurMeltValue, which keeps the HUD and the saved profile in step. While the player
 * rides a giant, physics and carts are switched off.
 */
#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/Player.h"
#include "level/player/PlayerWithWeapon.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/GameUpgradeData.h"
#include "levelend/economy/GoldItemsCtrl.h"
#include "levelend/economy/Handcart.h"
#include "levelend/economy/IronItem.h"
#include "levelend/economy/Smelter.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantBase.h"
#include "levelend/yard/GameUI.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Haptics.h"
#include "platform/services/Random.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/Game.h"
#include "shell/GameResourceManager.h"
#include "shell/profile/MGameUser.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kStackTime = 0.2f;
/// The stack uses its slots over again long before this, so further bars are only counted.
constexpr int kMostBarsInCart = 200;
constexpr float kIronVolume = 0.5f;

constexpr float kClimbTime = 0.5f;
constexpr float kClimbHeight = 1.5f;  // Above the seat.
constexpr float kSitTime = 0.2f;
constexpr float kSitHeight = 0.1f;
constexpr float kDismountTime = 0.8f;
constexpr float kBesideGiant = 2.5f;

constexpr float kRewardDelay = 1;
constexpr int kCoinsPerMulti = 10;
constexpr int kCoinsPerFrame = 5;

/// A coin springs up, hangs for a moment and flies off the top of the screen.
void FlyCoin(Ref<QTransformAnim> anim, Ref<SceneObject> coin, const Vec3& from) {
    constexpr float kSpread = 1.25f;
    // The coin may have been destroyed during the random delay, so it is checked again before it
    // moves. Both flights are measured from the starting point, not from where the coin hangs.
    const auto flyOff = anim->Bind([=] {
        const Vec3 away{Random::Range(-2, 2), 10, Random::Range(-2, 2)};
        if (coin)
            anim->MoveTo(coin->transform(), from + away, 1, [coin] { Destroy(coin); });
    });
    const Vec3 up{Random::Range(-kSpread, kSpread), 2, Random::Range(-kSpread, kSpread)};
    anim->MoveTo(coin->transform(), from + up, 0.8f,
                 [flyOff] { DoActionDelay::DelayAction(Random::Range(0.1f, 0.22f), flyOff); });
}

/// A giant falls on its face. This is toward the yard or toward the middle of the arena, whichever is clear of it.
Vec3 Beside(const Giant& giant) {
    const Transform& pose = giant.transform();
    const Vec3 inward{pose.position().x > giant.giantBase()->transform().position().x ? -1 : 1, 0, 0};
    // The smaller dot product marks the direction the giant faces less. One that faces the yard
    // scores 1 there and 0 inward, so the player lands inward; a tie goes to the yard.
    const Vec3 way = Dot(pose.forward(), inward) < Dot(pose.forward(), -kForward) ? inward : -kForward;
    return pose.position() + way * kBesideGiant;
}

/// Makes the bars that the cart lacks to show its melt.
void FillCart(const Player& player, std::vector<Ref<GoldItem>>& bars) {
    // Starts at the first empty slot, so bars already there stay: with 180 bars and a melt of 350
    // it makes 20. It does not remove bars.
    for (int i = int(bars.size()); i < std::min(player.curMeltValue(), kMostBarsInCart); ++i) {
        bars.push_back(GoldItem::Make(*player.meltHandCart));
        bars.back()->transform().setLocalPosition(player.firstGoldCtrl()->GetItemPos(i));
    }
}

}  // namespace

Ref<LevelEndCtrl> Player::mLevelEndCtrl() const {
    return mBattleController()->levelEndCtrl();
}

Ref<GoldItemsCtrl> Player::firstGoldCtrl() const {
    return mLevelEndCtrl()->smelters().at(0)->goldItemsCtrl;
}

void Player::OnAchieveLevelEnd() {
    // Later calls change nothing, so the sign keeps the weight of the first arrival.
    if (!std::exchange(achieved, true))
        hotSign->setText(Format("{0}KG", kg()));
}

void Player::OnWinPrepare() {
    // The flag doubles as the mark that this has run. AddScale reads it too, and no longer kills a
    // nail that gets too thin.
    if (std::exchange(joystick, true))
        return;
    OnAchieved();
    if (!LevelEndCtrl::movePlayer)
        OnPutNailEnd();
    if (const Ref<IMBattleController> listener = mBattleController()->IGameBattleController())
        listener->OnPlayerAchieved();
}

void Player::OnAchieved() {
    // Has to come before FillCart, which makes bars up to the melt value set here.
    setCurMeltValue(mBattleController()->battleScene()->gameUser().melt());
    OnUpdateCapacity();
    OnUpdateMoveSpeed();
    SetActive(uiTrans, true);
    uiTrans->setPosition(transform().position());
    FillCart(*this, m_Golds);
}

void Player::OnPutNailEnd() {
    // Set directly, since AddScale would clamp both to minScale.
    m_CurScaleX = m_CurScaleZ = 0;
    SetActive(handcart, true);
    SetActive(meltHandCart, true);
    SetActive(hotSign, false);
    SetActive(valueText, false);
    SetActive(widgetTrans, false);
    if (m_WeaponCtrl)
        m_WeaponCtrl->HideAttackTrigger();  // It would pass for a cart.
    SetAnimatorFloat("AttackAnim", 0);
    SetAnimatorFloat("Weapon", 0);
    SetAnimatorBool("Achieved", true);
}

void Player::OnUpdateCapacity() {
    maxItemsCount = GameUpgradeData::instance().capacity();
    // The new maximum is in place before OnUpdateIronValue sets the slider's value against it.
    itemsProgress->setMaxValue(float(maxItemsCount));
    OnUpdateIronValue();
}

void Player::OnUpdateMoveSpeed() {
    setSpeed(GameUpgradeData::instance().moveSpeed());
    setCurMoveSpeed(speed());
}

bool Player::GetItem(IronItem& ironItem) {
    // The same piece can touch the player again while it lies in the cart, so one already held is
    // refused like one that finds the cart full. The caller learns from the result whether the
    // piece was taken.
    if (ironFull() || std::ranges::count(m_Items, Ref(ironItem)) > 0)
        return false;
    AudioController::instance().PlayBattleSound(Audio::sound_iron, ironItem.transform().position(), kIronVolume);
    SpawnEffect("LevelEnd/OreDust", transform().parent(), ironItem.transform().position());
    handcart->AddItem(ironItem);
    m_Items.emplace_back(ironItem);
    OnUpdateIronValue();
    AchievementCtrl::instance().AddOneValue(AchievementType::PickUp100BoltItems);
    return true;
}

void Player::OnUpdateIronValue() {
    itemsProgress->setValue(float(curIronValue()));
    mLevelEndCtrl()->gameUI()->OnUpdateIronValue(curIronValue());
    SetActive(fullTextTips, ironFull());
}

void Player::setCurMeltValue(int value) {
    // An unchanged value stops here, without a HUD update or a write to the profile.
    if (std::exchange(m_CurMeltValue, value) == value)
        return;
    // The profile is updated even when there is no HUD.
    if (const Ref<GameUI> hud = mLevelEndCtrl()->gameUI())
        hud->OnUpdateMeltValue(value);
    mBattleController()->battleScene()->gameUser().UpdateMelt(value);
}

void Player::OnGetGold(const std::vector<Ref<GoldItem>>& items) {
    for (const Ref<GoldItem>& bar : items) {
        // A bar beyond the limit is destroyed but still counts below. With 195 bars and 10
        // arriving, 5 are stacked and 5 destroyed, and the melt rises by 10.
        if (std::ssize(m_Golds) >= kMostBarsInCart) {
            Destroy(bar->object());
            continue;
        }
        Transform& pose = bar->transform();
        pose.SetParent(meltHandCart);
        // The slot is the stack's size before this bar joins it, so push_back has to come
        // afterwards. The position is local to the cart, hence the new parent first.
        TransformAnim().MoveTo(pose, firstGoldCtrl()->GetItemPos(int(m_Golds.size())), kStackTime, {}, true);
        TransformAnim().RotateTo(pose, Quat(), kStackTime, {}, true);
        TransformAnim().ScaleTo(pose, Vec3(1), kStackTime);
        m_Golds.push_back(bar);
    }
    setCurMeltValue(m_CurMeltValue + int(items.size()));
    AudioController::instance().PlayBattleSound(Audio::sound_gold, transform().position());
    SpawnEffect(GameResourceManager::pickItemFxPath, transform().parent(), meltHandCart->position());
}

// The value should not exceed the current melt, because just the number of bars is clamped. Paying
// 30 from a melt of 350 with 200 bars shown leaves 320: 30 bars fly off, 170 slide down, and
// FillCart makes 30 new ones on top.
void Player::UseMelt(int value, const Vec3& targetPos) {
    GameDebug::LogShowy(Format("use melt:{0}", value));
    setCurMeltValue(m_CurMeltValue - value);
    const auto rest = m_Golds.begin() + std::clamp(value, 0, int(m_Golds.size()));
    // Copied before the erase, which removes these bars from the stack and invalidates the
    // iterators.
    std::vector<Ref<GoldItem>> paid(m_Golds.begin(), rest);
    if (paid.empty())
        return;
    m_Golds.erase(m_Golds.begin(), rest);
    // The paid bars come from the bottom of the stack, so the others move down.
    for (int i = 0; i < std::ssize(m_Golds); ++i)
        TransformAnim().MoveTo(m_Golds[i]->transform(), firstGoldCtrl()->GetItemPos(i), kStackTime, {}, true);
    FillCart(*this, m_Golds);
    AudioController::instance().PlayBattleSound(Audio::sound_coin, transform().position());
    StartRoutine(MoveItems(std::move(paid), targetPos, [](Ref<GoldItem> bar) { Destroy(bar->object()); }));
}

// The arguments are taken by value because the routine runs on over later frames, when the
// caller's variables are gone. One bar leaves per frame.
Routine Player::MoveItems(std::vector<Ref<GoldItem>> items, Vec3 targetPos, std::function<void(Ref<GoldItem>)> onEnd) {
    for (const Ref<GoldItem>& bar : items) {
        // Away from the cart, so that the bars no longer move with it during their flight.
        bar->transform().SetParent(mBattleController()->dynamicWidgetsNode());
        Toss(TransformAnim(), bar->transform(), targetPos, moveTime, [onEnd, bar] { Call(onEnd, bar); });
        co_await NextFrame{};
    }
}

void Player::BlockInteract(float time) {
    blockInteract = true;
    DoActionDelay::DelayAction(time, Bind([this] { blockInteract = false; }));
}

void Player::OnGiant(Giant& giant) {
    m_Giant = giant;
    // Physics goes off before the climb, or gravity and collisions would work against the
    // animation.
    SetRiding(true);
    StopMove();
    const auto sitDown = Bind([this] {
        // OffGiant may have cleared the giant during the climb.
        if (!m_Giant)
            return;
        transform().SetParent(m_Giant->transform());
        transform().setLocalRotation({});
        SyncToGiantPos = true;
        TransformAnim().MoveTo(transform(), m_Giant->playerPos->position() + kUp * kSitHeight, kSitTime);
    });
    TransformAnim().MoveTo(transform(), giant.playerPos->position() + kUp * kClimbHeight, kClimbTime, sitDown);
}

void Player::OffGiant() {
    if (!m_Giant)
        return;
    // Worked out while m_Giant is still set. A giant that is dead or going back gets the player
    // put down beside it; otherwise the base has a landing place.
    const Vec3 landing =
        m_Giant->dead() || m_Giant->goback ? Beside(*m_Giant) : m_Giant->giantBase()->playerLandPos->position();
    SyncToGiantPos = false;
    m_Giant = nullptr;
    transform().SetParent(mBattleController()->dynamicWidgetsNode());
    TransformAnim().RotateTo(transform(), Quat(), kDismountTime, {}, true);
    TransformAnim().MoveTo(transform(), landing, kDismountTime);
    SetRiding(false);
}

void Player::SetRiding(bool riding) {
    // A kinematic body ignores forces, and a trigger pushes nothing away, so player and giant can
    // overlap.
    rigidbody()->setIsKinematic(riding);
    capsuleCollider()->setIsTrigger(riding);
    SetActive(handcart, !riding);
    SetActive(meltHandCart, !riding);
    SetActive(itemsProgress, !riding);
    SetAnimatorBool("Stay", riding);
}

void Player::OnWinMultiReward(int multi) {
    // A higher multiple pays in full, not just the difference: 2 and then 3 give 20 and then 30
    // coins. A repeated or lower one pays nothing, but the win sign is still sent.
    if (multi > m_Multi) {
        m_Multi = multi;
        GameDebug::LogShowy(Format("get:{0} multiple rewards", multi));
        DoActionDelay::DelayAction(kRewardDelay, Bind([this, multi] {
                                       if (Game::Instance() && Game::Instance()->gameSetting().vibration())
                                           Haptics::Play(Haptics::Pulse::Success);
                                       AudioController::instance().PlayBattleSound(Audio::sound_achieved,
                                                                                   transform().position());
                                       StartRoutine(PlayCoinAnim(multi * kCoinsPerMulti, transform().position()));
                                   }));
    }
    InputActionSign(MActionStateType::win);
    StopMove();
}

Routine Player::PlayCoinAnim(int num, Vec3 position) {
    for (int i = 0; i < num; ++i) {
        const Ref<SceneObject> coin = SpawnEffect(GameResourceManager::coinPath, transform().parent(), position);
        if (!coin)
            continue;
        FlyCoin(TransformAnim(), coin, position);
        // The first coin has a frame to itself and then five follow per frame, so 10 coins go out
        // as 1, 5 and 4.
        if (i % kCoinsPerFrame == 0)
            co_await NextFrame{};
    }
}

}  // namespace ember
