/*
 * Takes blows on a brick wall and turns them into falling bricks and, at zero hit points, a
 * collapse. ReceiveAttack lowers the hit points at once, while the bar, the bricks and the effect
 * follow later through ShowDamage. Shedding and collapse share the brick list gathered at
 * creation, and a brick's kinematic flag tells whether it still stands in the wall.
 */
#include "levelend/battle/BlockEntity2.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/RealRandom.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/roles/ColliderTrigger.h"
#include "levelend/YardMotion.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/widgets/Slider.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kHitGap = 1;
constexpr float kHitShowDelay = 1;
constexpr float kCrashVolume = 0.5f;

constexpr float kShedPush = 10;
constexpr float kShedBrickTime = 3;

constexpr float kCollapseReach = 7;  // Sideways from the blow.
constexpr float kBrickShrinkTime = 1.5f;
constexpr float kBrickLifeTime = 6;
const Vec3 kBrickEndScale{0.001f};
const Vec3 kFurtherPush{0, 2, 2};

float RandomShare() {
    return float(RealRandom().Random(-100, 100)) / 100;
}

}  // namespace

void BlockEntity2::Describe(Fields<BlockEntity2>& fields) {
    fields.Require("playerTrigger", &BlockEntity2::playerTrigger);
    fields.Require("hpProgress", &BlockEntity2::hpProgress);
    fields.Require("bricksTrans", &BlockEntity2::bricksTrans);
    fields.Add("maxHp", &BlockEntity2::maxHp);
    fields.Add("scalePiece", &BlockEntity2::scalePiece);
}
REGISTER_COMPONENT(BlockEntity2);

void BlockEntity2::OnCreate() {
    // The list is filled once and keeps its entries when bricks are reparented or destroyed, so
    // both loops over it skip empty references.
    m_Rigids = bricksTrans->GetAllInChildren<RigidBody>();
    playerTrigger->onTriggerStay = Bind(&BlockEntity2::DoOnPlayerCollider);
    // As a sibling the trigger is no longer switched off or moved with the wall, so ShowDamage has
    // to deactivate it separately.
    playerTrigger->transform().SetParent(transform().parent());
    m_Hp = maxHp;
    hpProgress->setMaxValue(float(maxHp));
    hpProgress->setValue(float(maxHp));
}

QTransformAnim& BlockEntity2::transformAnim() {
    return AddOnce(m_TransformAnim);
}

void BlockEntity2::DoOnPlayerCollider(ColliderTrigger&, Collider& collider) {
    const Ref<Giant> giant = collider.Get<Giant>();
    if (giant && !dead())
        giant->OnTriggerWall(*this);
}

void BlockEntity2::ReceiveAttack(int damage, const Vec3& pos) {
    // A blow that comes too early is dropped, not queued, and does not restart the gap. After one
    // at 10.0 s, another at 10.6 s is lost and one at 11.0 s counts.
    if (dead() || Time::time() - m_LastReceivedAttackTime < kHitGap)
        return;
    m_LastReceivedAttackTime = Time::time();
    GameDebug::LogError(Format("receiver attack:{0}", damage));
    m_Hp -= damage;
    // The point is captured by value, because the caller's vector may no longer exist when the
    // delay ends.
    DoActionDelay::DelayAction(kHitShowDelay, Bind([this, pos] { ShowDamage(pos); }));
}

void BlockEntity2::ShowDamage(const Vec3& pos) {
    // The hit points are read now, not when the blow landed, so bar, death test and shed count
    // agree with each other.
    hpProgress->setValue(float(m_Hp));
    if (dead()) {
        OnDrillDestroy(pos);
        SetActive(playerTrigger, false);
        SetActive(hpProgress, false);
    } else {
        ShedBricks();
    }
    PlayHitFx(HalfwayToGiant(*mBattleController(), transform().position()));
}

void BlockEntity2::ShedBricks() {
    // Multiplying before dividing keeps the fraction: 400 of 500 hit points and 60 bricks give
    // 24000 / 500 / 2 = 24, whereas 400 / 500 would be 0 in integers. The count is a ceiling,
    // since the loop may run out of bricks first.
    const int count = m_Hp * int(m_Rigids.size()) / maxHp / 2;
    int flown = 0;
    for (const Ref<RigidBody>& brick : m_Rigids) {
        if (!brick)
            continue;
        // About half of the active bricks are passed over, which spreads the gaps instead of
        // emptying the front of the list.
        if (brick->object().activeSelf() && RealRandom().Random(0, 100) > 50) {
            brick->setIsKinematic(false);
            brick->AddImpulse(Vec3{RandomShare(), 1, RandomShare()} * kShedPush);
            DoActionDelay::DelayAction(kShedBrickTime, [brick] { SetActive(brick, false); });
            ++flown;
        }
        if (flown >= count)
            break;
    }
    AudioController::instance().PlayBattleSound(Audio::sound_collapse, transform().position(), kCrashVolume);
}

void BlockEntity2::OnDrillDestroy(const Vec3& pos) {
    const float blowX = transform().InverseTransformPoint(pos).x;
    for (const Ref<RigidBody>& brick : m_Rigids) {
        // Bricks that were shed earlier are no longer kinematic and are left to their own fall.
        // The reach is measured along the wall's local x, so it follows the wall's rotation: a
        // blow at x = 2 takes bricks between -5 and 9.
        if (!brick || !brick->isKinematic() ||
            std::abs(transform().InverseTransformPoint(brick->position()).x - blowX) >= kCollapseReach)
            continue;
        ThrowBrick(*brick, transform(), pos, kBrickLifeTime);
        // The shrinking takes 1.5 s, well within the 6 s that ThrowBrick leaves the brick to live.
        if (scalePiece)
            transformAnim().ScaleTo(brick->transform(), kBrickEndScale, kBrickShrinkTime);
        else
            brick->AddImpulse(kFurtherPush);
    }
    // However few bricks are left, the way stays shut until now.
    for (const Ref<Collider>& barrier : GetAll<Collider>())
        barrier->setEnabled(false);
    AudioController::instance().PlayBattleSound(Audio::sound_hit_wall, transform().position(), kCrashVolume);
}

void BlockEntity2::PlayHitFx(const Vec3& position) {
    SpawnEffect(GameResourceManager::hitFxPath, transform().parent(), position);
}

}  // namespace ember
