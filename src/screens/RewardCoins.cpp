/*
 * Shows coins bursting from a point and flying to a counter, and separately pays coins out after a
 * delay. The two do not wait for each other: BurstCoins only moves icons, while Pay records an
 * amount with its due time and PayDueBy adds it to the user. Pausing or quitting settles all
 * payments early, so none is lost with the app.
 */
#include "screens/RewardCoins.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/Persistent.h"
#include "core/RealRandom.h"
#include "platform/content/Fields.h"
#include "shell/MGame.h"
#include "ui/tween/QTransformAnim.h"

#include <limits>

namespace ember {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kScatterTime = 0.3f;
constexpr float kHoverTime = 0.4f;
constexpr float kFlightTime = 0.7f;

/// Up to 150 reference pixels either way.
float RandomScatter() {
    return float(RealRandom().Random(-100, 100)) * 1.5f;
}

void FlyToCounter(Ref<QTransformAnim> anim, Ref<SceneObject> icon, Ref<Transform> counter) {
    // This runs after the hover, when the screen may have closed, so the references are tested
    // again. The icon is destroyed either way.
    if (anim && icon && counter)
        anim->MoveTo(icon->transform(), counter->position(), kFlightTime, [icon] { Destroy(icon); });
    else
        Destroy(icon);
}

}  // namespace

REGISTER_COMPONENT(PendingCoins);

void PendingCoins::Pay(int coins, float delay) {
    if (!s_Instance)
        s_Instance = MakePersistent<PendingCoins>("PendingCoins");
    s_Instance->m_Payments.push_back({coins, Time::realTime() + delay});
}

void PendingCoins::OnAppPause(bool paused) {
    // A paused app may be killed without another word.
    if (paused)
        PayDueBy(kForever);
}

void PendingCoins::OnAppQuit() {
    PayDueBy(kForever);
}

void PendingCoins::PayDueBy(float time) {
    int coins = 0;
    // Sums and removes in one pass, so no payment counts twice. One made at 12 with a delay of 1.5
    // is due at 13.5, that moment included.
    std::erase_if(m_Payments, [&](const Payment& payment) {
        const bool due = payment.dueTime <= time;
        coins += due ? payment.coins : 0;
        return due;
    });
    if (coins > 0 && MGame::MUser())
        MGame::MUser()->AddCoin(coins);
}

void BurstCoins(Ref<QTransformAnim> anim, Ref<SceneObject> iconPref, int count, Transform& panel, const Vec3& from,
                Ref<Transform> counter) {
    AudioController::instance().PlayUISound(Audio::get_reward);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> icon = Instantiate(iconPref, panel);
        icon->SetActive(true);
        Transform& pose = icon->transform();
        pose.setLocalScale(Vec3(1));
        pose.setPosition(from);

        const Vec3 scatter{RandomScatter(), RandomScatter(), 0};
        // Captured by value, because it runs long after this function has returned. Scatter, hover
        // and flight add up to 1.4 seconds.
        const auto fly = [=] { FlyToCounter(anim, icon, counter); };
        // The target builds on localPosition, so the icon must already have been set at its
        // starting point.
        anim->MoveTo(
            pose, pose.localPosition() + scatter, kScatterTime, [fly] { DoActionDelay::DelayAction(kHoverTime, fly); },
            true);
    }
}

}  // namespace ember
