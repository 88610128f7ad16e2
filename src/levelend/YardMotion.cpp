/*
 * Tweens and throws the objects of the level-end area by driving a caller's QTransformAnim or
 * rigid body. The tween helpers return at once, and what must follow a motion goes into the end
 * action. Random sizes and points come from integer draws that are scaled afterwards.
 */
#include "levelend/YardMotion.h"

#include "core/RealRandom.h"
#include "level/battle/BattleController.h"
#include "platform/physics/RigidBody.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

const Vec3 kVanishedScale{0.01f};
constexpr float kPopTime = 0.2f;
constexpr float kTossHeight = 3;

}  // namespace

void PopIn(QTransformAnim& anim, Transform& target) {
    target.object().SetActive(true);
    target.setLocalScale(kVanishedScale);
    anim.ScaleTo(target, Vec3(1), kPopTime);
}

void PopOut(QTransformAnim& anim, Transform& target, Action onEnd) {
    anim.ScaleTo(target, kVanishedScale, kPopTime, std::move(onEnd));
}

// With item at (0,0,0) and target (4,0,0), the high point is (2,3,0), and each leg takes half the
// time. The second leg starts in the first one's end action, which tests `anim` again because the
// tween tool may be gone by then.
void Toss(QTransformAnim& anim, Transform& item, const Vec3& target, float time, Action onEnd) {
    const Vec3 top = (item.position() + target) / 2.0f + kUp * kTossHeight;
    anim.MoveTo(item, top, time / 2, item.Bind([anim = Ref(anim), item = Ref(item), target, time, onEnd] {
        if (anim)
            anim->MoveTo(item, target, time / 2, item->Bind([onEnd] { Call(onEnd); }));
    }));
}

float RandomBrickPush() {
    return float(RealRandom().Random(10, 30));
}

void ThrowBrick(RigidBody& brick, const Transform& wall, const Vec3& from, float lifeTime) {
    brick.setIsKinematic(false);
    brick.AddImpulse(Normalized(brick.position() - from) * RandomBrickPush());
    brick.object().setLayer(BattleController::layerIgnoreRaycast());
    brick.transform().SetParent(wall.parent());
    Destroy(brick.object(), lifeTime);
}

QTransformAnim& LinearAnim(const Component& owner, Ref<QTransformAnim>& cache) {
    if (!cache)
        owner.AddOnce(cache).SetCurve(Curve::Linear());
    return *cache;
}

// The bounds are cut to whole hundredths: 0.5 and 1.5 draw from 50 to 149, giving 0.50 to 1.49.
float RandomHundredth(float low, float high) {
    return float(RealRandom().Random(int(low * 100), int(high * 100))) / 100;
}

Vec3 RandomPointIn(const Vec3& low, const Vec3& high) {
    return {RandomHundredth(low.x, high.x), RandomHundredth(low.y, high.y), RandomHundredth(low.z, high.z)};
}

}  // namespace ember
