/*
 * Runs a coin offer that alternates between ready and asleep, with the stored time of the last
 * reward deciding which. Frame polling compares that stamp with the clock and switches the look
 * when the two disagree. A watched video writes a new stamp, refreshes the look, books the coins
 * with PendingCoins and only then starts the icons' flight, so the payment does not hang on the
 * animation.
 */
#include "screens/home/HomeAdButton.h"

#include "core/CommonFunctions.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/services/Parse.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "screens/RewardCoins.h"
#include "screens/RewardedVideo.h"
#include "screens/hud/MBattleMainUI.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr int kRefreshFrames = 30;
constexpr float kAttentionInterval = 5;
constexpr int kCoinIcons = 50;
// Just above the 1.4 s within which BurstCoins finishes.
constexpr float kPayDelay = 1.6f;

}  // namespace

void HomeAdButton::Describe(Fields<HomeAdButton>& fields) {
    fields.Add("timesRemainText", &HomeAdButton::timesRemainText);
    fields.Add("fx", &HomeAdButton::fx);
    fields.Add("grayMask", &HomeAdButton::grayMask);
    fields.Require("coinGo", &HomeAdButton::coinGo);
    fields.Add("timeGo", &HomeAdButton::timeGo);
    fields.Add("button", &HomeAdButton::button);
    fields.Require("iconPref", &HomeAdButton::iconPref);
    fields.Add("addCoin", &HomeAdButton::addCoin);
    fields.Add("AdInterval", &HomeAdButton::AdInterval);
    fields.Handler("OnClickAd", &HomeAdButton::OnClickAd);
}
REGISTER_COMPONENT(HomeAdButton);

// Text that does not parse as a number reads as 0, which timeLeft takes as never rewarded.
double HomeAdButton::lastAdTime() {
    return ParseNumber<double>(Prefs::GetString(AdTimeKey)).value_or(0);
}

void HomeAdButton::setLastAdTime(double timeStamp) {
    Prefs::SetString(AdTimeKey, Format("{}", timeStamp));
}

// With a stamp of 1000 and the default interval of 21600, a clock at 20000 leaves 2600 s; from
// 22600 on the result is held at 0.
double HomeAdButton::timeLeft() const {
    const double last = lastAdTime();
    return last > 0 ? std::max(0.0, last + AdInterval - CommonFunctions::GetTimeStampSeconds()) : 0;
}

QTransformAnim& HomeAdButton::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

void HomeAdButton::OnStart() {
    CachedInChildren(button);
    m_Anim = GetInChildren<Animator>();
    // A clock that was once wrong must not keep the button asleep for longer than one interval.
    if (const double now = CommonFunctions::GetTimeStampSeconds(); lastAdTime() > now)
        setLastAdTime(now);
    UpdateStatus();
    coinGo->GetInChildren<Text>(Inactive::Include)->setText(std::to_string(addCoin));
    iconPref->SetActive(false);
}

void HomeAdButton::OnFrame() {
    if (Time::frameCount() % kRefreshFrames != 0)
        return;
    // The whole look is redone only when the state has changed; the countdown text below is
    // renewed on every pass while asleep.
    if (m_Active != (timeLeft() <= 0))
        UpdateStatus();
    if (!m_Active) {
        ShowTimeLeft();
    } else if (Time::time() - m_LastPlayAnimTime > kAttentionInterval) {
        m_LastPlayAnimTime = Time::time();
        if (m_Anim)
            m_Anim->SetTrigger("Play");
    }
}

void HomeAdButton::UpdateStatus() {
    m_Active = timeLeft() <= 0;
    if (m_Active)
        Active();
    else
        DiscActive();
}

void HomeAdButton::Active() {
    ShowLook(true);
}

void HomeAdButton::DiscActive() {
    // Idle is asked for while the animator is still enabled, since ShowLook turns it off.
    if (m_Anim)
        m_Anim->Play("Idle");
    ShowLook(false);
    // ShowTimeLeft skips a text that is inactive in the hierarchy, so it has to follow ShowLook,
    // which turns timeGo on.
    ShowTimeLeft();
}

void HomeAdButton::ShowLook(bool ready) {
    SetActive(coinGo, ready);
    SetActive(fx, ready);
    SetActive(timeGo, !ready);
    SetActive(grayMask, !ready);
    if (m_Anim)
        m_Anim->setEnabled(ready);
    if (button)
        button->setInteractable(ready);
}

void HomeAdButton::ShowTimeLeft() const {
    if (timesRemainText && timesRemainText->object().activeInHierarchy())
        timesRemainText->setText(CommonFunctions::TimeToDHMS(timeLeft()));
}

void HomeAdButton::OnClickAd() {
    PlayRewardedVideo(Bind(&HomeAdButton::GiveReward), VideoFailure::TellNotReady);
}

void HomeAdButton::GiveReward() {
    // The stamp goes first, because UpdateStatus reads it back through timeLeft to put the button
    // to sleep.
    setLastAdTime(CommonFunctions::GetTimeStampSeconds());
    UpdateStatus();
    PendingCoins::Pay(addCoin, kPayDelay);
    const MBattleMainUI& home = *GetInParents<MBattleMainUI>();
    BurstCoins(TransformAnim(), iconPref, kCoinIcons, home.transform(), home.transform().position(), home.coinIconPos);
}

}  // namespace ember
