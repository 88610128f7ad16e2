/*
 * Sends an icon to its target by way of a random waypoint. PlayFlyToAnim picks the waypoint and
 * the duration, then starts FlyArc or FlyThrown to move the icon, while a separate delay of the
 * same length calls OnEnd. Each flight keeps its progress in its routine's own variables, so
 * flights don't disturb each other.
 */
#include "ui/effects/RewardAnim.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "core/InterpolationCalculate.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/services/Random.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

namespace {

constexpr float kThrowShare = 0.3f;  ///< Of the flight's time.
// The pull is the target's weight during the throw, and bends the path towards it early. Ten
// frames take it from 0.08 to about 0.21.
constexpr float kFirstPull = 0.08f;
constexpr float kPullGrowth = 1.1f;  ///< A frame.
// The push is the share of the throw's direction still added after the throw. Ten frames take it
// from 0.92 to about 0.32.
constexpr float kFirstPush = 0.92f;
constexpr float kPushDecay = 0.9f;  ///< A frame.
constexpr float kArcRange = 100;

// The curve gives a height for each x, so a flight along it needs to move x alone.
InterpolationCalculate::Function ArcThrough(Vec2 from, Vec2 via, Vec2 to) {
    return InterpolationCalculate::NewtonInterpolation(InterpolationCalculate::Points{from, via, to});
}

}  // namespace

void RewardAnim::Describe(Fields<RewardAnim>& fields) {
    fields.Add("type", &RewardAnim::type);
    fields.Add("curveToTransit", &RewardAnim::m_CurveToTransit);
    fields.Add("curveToTarget", &RewardAnim::m_CurveToTarget);
}
REGISTER_COMPONENT(RewardAnim);

Vec3 RewardAnim::GetRandomRangePos(Vec3 pos, float randomRangeM, Vec3 roundDir) {
    return pos + Normalized(roundDir) * Random::Range(randomRangeM / 2, randomRangeM);
}

Vec2 RewardAnim::GetRandomRangePos(Vec2 pos, float randomRangeX, float randomRangeY) {
    pos.x += Random::Range(-randomRangeX, randomRangeX);
    pos.y += Random::Range(-randomRangeY, randomRangeY);
    return pos;
}

Vec2 RewardAnim::EnsureInScreen(Vec2 pos) const {
    // The test is on this object's own place, where 0 to 1 spans the screen, and not on pos. Off
    // the left side, an x of -30 becomes 30.
    const float x = PanelCommon::uiCamera()->WorldToViewportPoint(transform().position()).x;
    if (x < 0)
        return {-pos.x, pos.y};
    if (x > 1)
        return {PanelCommon::defaultUIWidth - pos.x, pos.y};
    return pos;
}

void RewardAnim::PlayFlyToAnim(Ref<Transform> rect, Vec3 targetPos, Vec3 roundDir, float transitPosRange, float time,
                               Action OnEnd) {
    if (type != kArc && type != kThrownAndPulled)
        return;
    const Vec3 start = rect->position();
    const float straightWay = Distance(start, targetPos);
    // Also keeps the division by straightWay below away from zero.
    if (straightWay <= kTinyLength) {
        Call(OnEnd);
        return;
    }

    // An arc ignores transitPosRange and roundDir.
    const float range = type == kArc ? kArcRange : transitPosRange;
    const bool anyWay = type == kArc || Length(roundDir) < kTinyLength;
    const Vec3 transit =
        anyWay ? Vec3(GetRandomRangePos(Vec2(start), range, range), 0) : GetRandomRangePos(start, range, roundDir);
    // With a straight way of 400, a waypoint 500 from the target and a time of 1, the flight takes
    // 1.25 seconds.
    const float totalTime = Distance(transit, targetPos) / straightWay * time;
    // A routine with no time would end before its first step, so the icon is placed directly.
    if (totalTime <= 0)
        rect->setPosition(targetPos);
    else if (type == kArc)
        StartRoutine(FlyArc(rect, transit, targetPos, totalTime));
    else
        StartRoutine(FlyThrown(
            rect, transit, [targetPos] { return targetPos; }, totalTime));
    DoActionDelay::DelayAction(totalTime, std::move(OnEnd));
}

Routine RewardAnim::FlyThrown(Ref<Transform> rect, Vec3 transit, std::function<Vec3()> getTargetPosFunc,
                              float totalTime) {
    if (!getTargetPosFunc) {
        GameDebug::LogError("getTargetPosFunc == null");
        co_return;
    }
    const Vec3 begin = rect->position();
    // Stands in for the throw's end when the first frame is long enough to skip the throw.
    Vec3 carried = transit;
    float pull = kFirstPull;
    float push = kFirstPush;
    // The icon may be destroyed between frames, so it is tested before each step.
    for (float elapsed = 0; rect && elapsed < totalTime;) {
        elapsed += Time::deltaTime();
        const float progress = elapsed / totalTime;
        if (progress < kThrowShare) {
            const float t = progress / kThrowShare;
            carried = Lerp(Lerp(begin, transit, m_CurveToTransit.Evaluate(t)), getTargetPosFunc(), t * pull);
            rect->setPosition(carried);
            pull *= kPullGrowth;
        } else {
            // This part starts from the last thrown position with a swing of zero, so the icon
            // doesn't jump. The swing then grows with t while the push fades.
            const float t = (progress - kThrowShare) / (1 - kThrowShare);
            const Vec3 swing = (transit - begin) * Clamp01(t * push);
            rect->setPosition(Lerp(carried, getTargetPosFunc(), m_CurveToTarget.Evaluate(t)) + swing);
            push *= kPushDecay;
        }
        co_await NextFrame{};
    }
}

Routine RewardAnim::FlyArc(Ref<Transform> rect, Vec2 via, Vec3 targetPos, float totalTime) {
    const Vec3 begin = rect->position();
    const InterpolationCalculate::Function heightAt = ArcThrough(begin, via, targetPos);
    for (float elapsed = 0; rect && elapsed < totalTime;) {
        elapsed += Time::deltaTime();
        const float x = Lerp(begin.x, targetPos.x, m_CurveToTarget.Evaluate(elapsed / totalTime));
        // Depth stays as it was at the start.
        rect->setPosition({x, heightAt(x), begin.z});
        co_await NextFrame{};
    }
}

}  // namespace ember
