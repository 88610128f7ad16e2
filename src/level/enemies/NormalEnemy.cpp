/*
 * Runs the track enemy: a volume around it that kills unarmed players from level 11 on, and a
 * slicer whose cut throws its two halves apart. OnCreate hooks up the volume and OnStart the
 * slicer, then builds the state machine. A cut is handled here directly, without a sign to that
 * machine. Defeat comes first in it, so that score, throw and effects happen once.
 */
#include "level/enemies/NormalEnemy.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/roles/ColliderTrigger.h"
#include "level/roles/PlayerActionFSM.h"
#include "platform/content/Fields.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QRoleAnim.h"

namespace ember {
namespace {

constexpr int kFirstDeadlyLevel = 11;
constexpr int kMoveSampleFrames = 5;
constexpr float kStandingDistance = 0.02f;

constexpr int kCutScore = 5;
constexpr int kMoltenCutScore = 10;
constexpr float kCutVolume = 0.9f;
const Vec3 kPositiveThrow{-0.4f, 1, 2};
const Vec3 kNegativeThrow{0.4f, 0.5f, 2};

}  // namespace

void NormalEnemy::Describe(Fields<NormalEnemy>& fields) {
    fields.Inherit<EnemyRunner>();
    fields.Add("checkAttackCol", &NormalEnemy::checkAttackCol);
    fields.Add("attackRange", &NormalEnemy::attackRange);
    fields.Add("showDistance", &NormalEnemy::showDistance);
    fields.Add("delayDestroyTime", &NormalEnemy::delayDestroyTime);
    fields.Add("dieMat", &NormalEnemy::dieMat);
    fields.Add("sliceHitPower", &NormalEnemy::sliceHitPower);
}
REGISTER_COMPONENT(NormalEnemy);

void NormalEnemy::OnCreate() {
    RoleEntity::OnCreate();
    // The search fills an unset checkAttackCol from the children, so it must come before the next
    // line, which takes the volume out of them.
    CachedInChildren(checkAttackCol)->onTriggerEnter = Bind(&NormalEnemy::DoOnColliderTriggerEnter);
    // As a sibling the volume no longer moves with the enemy, which is why OnFrame copies the
    // position to it.
    checkAttackCol->transform().SetParent(transform().parent());
}

void NormalEnemy::OnStart() {
    EnemyRunner::OnStart();
    if (showDistance > 0)
        SetActive(roleAnim(), false);
    // The slicer is optional; an enemy without one does not react to cuts.
    if (CachedInChildren(m_SliceSample))
        m_SliceSample->sliced.Add(Bind(&NormalEnemy::DoOnBeSlice));
    Init(mBattleController()->MBattleDataConfig());
}

void NormalEnemy::Init(Ref<MBattleDataConfig>) {
    m_ActionFSMSystem = InitEnemyActionFSM(battleController(), *this);
}

void NormalEnemy::OnActive(bool delayGotoAttack) {
    EnemyRunner::OnActive(delayGotoAttack);
    // The base call has just shown the body, so an enemy with a showDistance hides it again.
    if (showDistance > 0)
        SetActive(roleAnim(), false);
}

void NormalEnemy::OnFrame() {
    RoleEntity::OnFrame();
    if (dead())
        return;
    const Vec3 position = transform().position();
    // Writing the same place again would keep the physics busy with a volume that stands still.
    if (checkAttackCol->transform().position() != position)
        checkAttackCol->transform().setPosition(position);
    // The exchange returns the position of the last sample while storing the new one, so the
    // distance spans five frames. At 0.01 a frame it is 0.05 and counts as moving; at 0.003 it is
    // 0.015 and counts as standing. Between samples the animator keeps its last value.
    if (Time::frameCount() % kMoveSampleFrames == 0)
        SetAnimatorBool("Move", Distance(position, std::exchange(m_LastPos, position)) > kStandingDistance);
}

void NormalEnemy::DoOnColliderTriggerEnter(ColliderTrigger&, Collider& other) {
    // Up to level 10, before the start and after its own death, the enemy lets the player pass.
    if (!battleController()->GameStarted() || dead() || battleController()->level() < kFirstDeadlyLevel)
        return;
    const Ref<Player> player = BodyOwner(other);
    // A player with a weapon is spared here and can go on to cut the enemy.
    if (!player || player->dead() || player->useWeapon())
        return;
    // The touch itself is deadly: the player dies at once, and the attack sign only brings the
    // enemy's swing after it.
    player->Die("EnemyHit");
    InputActionSign(ActionStateType::attack);
}

void NormalEnemy::DoOnBeSlice(const SliceResult& result) {
    GameDebug::Log("enemy on sliced");
    const Player& player = *mBattleController()->me();
    // A second cut, or one after a scored death, stops here, so it throws nothing and adds nothing
    // to the achievement.
    if (!Defeat(player.hotMolten() ? kMoltenCutScore : kCutScore))
        return;
    ThrowHalf(*result.positive, kPositiveThrow, player.hotMolten());
    ThrowHalf(*result.negative, kNegativeThrow, player.hotMolten());

    const Vec3 position = transform().position();
    SpawnEffect(bloodFXPref, nullptr, position + kUp);
    // The spot of this effect comes from the weapon in use, so it is read only when there is one.
    if (player.useWeapon())
        SpawnEffect(GameResourceManager::fireHitFx, transform(),
                    player.weaponCtrl()->usingWeapon()->hitPos->position());
    AudioController::instance().PlayBattleSound(Audio::sound_slice, position, kCutVolume);
    MBattleController::Haptic();
    AchievementCtrl::instance().AddOneValue(AchievementType::Kill20Enemies);
}

void NormalEnemy::ThrowHalf(SceneObject& half, const Vec3& direction, bool burning) {
    half.transform().SetParent(transform());
    const std::vector<Ref<RigidBody>> bodies = half.GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& body : bodies) {
        // The body must stop being kinematic first, or the impulse would have no effect. With a
        // sliceHitPower of 16 the positive half gets (-6.4, 16, 32) and the negative one (6.4, 8,
        // 32), so they part sideways while both fly forward.
        body->setIsKinematic(false);
        body->AddImpulse(direction * sliceHitPower);
    }
    if (burning)
        ShowFire(bodies);
    // The callback captures the half alone and so uses nothing of this enemy when it fires.
    DoActionDelay::DelayAction(delayDestroyTime, [half = Ref(half)] { SetActive(half, false); });
}

}  // namespace ember
