#pragma once

#include "platform/scene/Component.h"

namespace ember {

class QTransformAnim;

/// Coins that have been earned, and are held back until their icons reach the counter. They belong to no screen and
/// no level, and are paid exactly once: when they are due, or sooner if the app pauses or quits.
class PendingCoins : public Component {
public:
    /// Adds the coins to the game's profile after a delay of real time.
    static void Pay(int coins, float delay);

private:
    struct Payment {
        int coins;
        float dueTime;
    };

    void OnFrame() override { PayDueBy(Time::realTime()); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void PayDueBy(float time);

    static inline Ref<PendingCoins> s_Instance;
    std::vector<Payment> m_Payments;
};

/// Scatters copies of an icon around a world position on a panel, and flies them to the coin counter, all within
/// 1.4 s. The tween tool must stay active for that long.
void BurstCoins(Ref<QTransformAnim> anim, Ref<SceneObject> iconPref, int count, Transform& panel, const Vec3& from,
                Ref<Transform> counter);

}  // namespace ember
