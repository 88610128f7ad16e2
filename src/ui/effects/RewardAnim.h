#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace ember {

/// Flies reward icons to a point, such as coins to their counter. Several can fly at once.
class RewardAnim : public Component {
public:
    static constexpr int kArc = 0;
    static constexpr int kThrownAndPulled = 1;

    int type = kThrownAndPulled;  ///< With any other value than these two, nothing flies.
    Curve m_CurveToTransit = Curve::EaseInOut();
    Curve m_CurveToTarget = Curve::EaseInOut();

    static void Describe(Fields<RewardAnim>& fields);

    /// The icon is thrown up to transitPosRange along roundDir, or any way when that is zero. `time` is for the
    /// straight way, and grows or shrinks with the throw. OnEnd is due in real time and outlives this component.
    /// An icon that is at its target already calls back at once.
    void PlayFlyToAnim(Ref<Transform> rect, Vec3 targetPos, Vec3 roundDir, float transitPosRange, float time,
                       Action OnEnd);

    /// Between half and all of randomRangeM away, along roundDir.
    static Vec3 GetRandomRangePos(Vec3 pos, float randomRangeM, Vec3 roundDir);
    static Vec2 GetRandomRangePos(Vec2 pos, float randomRangeX, float randomRangeY);
    /// Mirrors the point when this object is off either side of the screen.
    Vec2 EnsureInScreen(Vec2 pos) const;

private:
    Routine FlyThrown(Ref<Transform> rect, Vec3 transit, std::function<Vec3()> getTargetPosFunc, float totalTime);
    Routine FlyArc(Ref<Transform> rect, Vec2 via, Vec3 targetPos, float totalTime);
};

}  // namespace ember
