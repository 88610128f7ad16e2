/*
 * Runs the countdown of a full-screen ad card and tells its owner how it went. Both public entry
 * points start the same routine, which differs by length and by whether a reward is promised. The
 * owner has to set the callbacks before it starts the card. A finished video calls onFinished
 * first and onClosed after the tick has shown.
 */
#include "platform/ads/AdCard.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr float kVideoSeconds = 3;
constexpr float kInterstitialSeconds = 1;
constexpr float kEarnedSeconds = 0.4f;  ///< How long a watched video shows its tick.

constexpr float kRaysDegreesPerSecond = 14;
constexpr float kHeroSwayDegrees = 5;
constexpr float kHeroSwaySpeed = 2.5f;

}  // namespace

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Require("closeButton", &AdCard::m_CloseButton);
    fields.Require("countdown", &AdCard::m_Countdown);
    fields.Require("secondsText", &AdCard::m_SecondsText);
    fields.Require("ring", &AdCard::m_Ring);
    fields.Require("rewardPending", &AdCard::m_RewardPending);
    fields.Require("rewardEarned", &AdCard::m_RewardEarned);
    fields.Require("rays", &AdCard::m_Rays);
    fields.Require("hero", &AdCard::m_Hero);
    fields.Handler("Click", &AdCard::Click);
    fields.Handler("Close", &AdCard::Close);
}
REGISTER_COMPONENT(AdCard);

void AdCard::PlayAsVideo() {
    StartRoutine(Play(kVideoSeconds, true));
}

void AdCard::PlayAsInterstitial() {
    StartRoutine(Play(kInterstitialSeconds, false));
}

void AdCard::OnFrame() {
    m_Rays->Rotate(kForward, -kRaysDegreesPerSecond * Time::kFrameTime);
    // The angle is set from the clock rather than added to, so it stays within 5 degrees either
    // way; one sway takes about 2.5 seconds.
    m_Hero->setLocalEulerAngles(kForward * kHeroSwayDegrees * std::sin(Time::realTime() * kHeroSwaySpeed));
}

Routine AdCard::Play(float seconds, bool rewards) {
    m_CloseButton->SetActive(rewards);
    m_RewardPending->SetActive(rewards);
    for (int frames = int(seconds * Time::kFramesPerSecond); frames > 0; --frames) {
        const float left = float(frames) / Time::kFramesPerSecond;
        // Rounded up, so half a second left still reads 1 and the text never shows 0.
        m_SecondsText->setText(std::to_string(int(std::ceil(left))));
        m_Ring->setFillAmount(left / seconds);
        co_await NextFrame{};
    }

    m_Countdown->SetActive(false);
    m_CloseButton->SetActive(true);
    m_RewardPending->SetActive(false);
    m_RewardEarned->SetActive(rewards);
    // Comes before Close, because the owner decides about the reward here and reports the close
    // afterwards.
    Call(onFinished);
    if (rewards) {
        co_await WaitRealSeconds{kEarnedSeconds};
        Close();
    }
}

void AdCard::Close() {
    Destroy(object());
    Call(onClosed);
}

}  // namespace ember
