/*
 * Gives items with a muzzle their shots. The cannon fires a single bomb in the middle of an
 * attack, while the gun waits for the aim, queues its targets and then works through the queue
 * frame by frame. Both have a harmless show that uses the muzzle flash and sound without a
 * projectile. Real shots carry the wearing giant as their host, so an attack needs the item to be
 * worn.
 */
#include "levelend/giant/PartAnimFirearm.h"

#include "core/Audio.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/EnemiesGroup.h"
#include "levelend/battle/EnemyEntity.h"
#include "levelend/giant/Bomb.h"
#include "levelend/giant/Bullet.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTranslateAnim.h"
#include "ui/tween/SelfRotate.h"

namespace ember {
namespace {

constexpr float kCannonShowDelay = 0.2f;
constexpr float kCannonVolume = 0.45f;
constexpr float kBombLift = 0.7f;
constexpr float kBombThrow = 33;
constexpr float kBombSink = 8;

constexpr float kAimTime = 0.5f;
constexpr int kShotsAtWall = 10;
constexpr float kShotVolume = 0.25f;
constexpr float kBlankInterval = 0.2f;
constexpr float kBlankVolume = 0.3f;
constexpr float kShellForce = 150;

}  // namespace

void PartAnimFirearm::Describe(Fields<PartAnimFirearm>& fields) {
    fields.Inherit<PartAnim>();
    fields.Require("shootPos", &PartAnimFirearm::shootPos);
    fields.Add("shootFxPref", &PartAnimFirearm::shootFxPref);
    fields.Add("form", &PartAnimFirearm::form);
    fields.Add("to", &PartAnimFirearm::to);
}

// The flash is placed at the muzzle but not attached to it, so it stays behind when the giant
// moves on. It is destroyed after its life time.
void PartAnimFirearm::Flash() const {
    if (shootFxPref)
        Destroy(Instantiate(shootFxPref, {{}, shootPos->position(), shootPos->rotation()}), kEffectLifeTime);
}

REGISTER_COMPONENT(PartAnimCannon);

void PartAnimCannon::PlayAnim(BodyPart, float) {
    DoActionDelay::DelayAction(kCannonShowDelay, Bind(&PartAnimCannon::ShootAnim));
}

// Here the show and the real shot happen together; PlayAnim uses ShootAnim alone.
void PartAnimCannon::OnExecute() {
    ShootAnim();
    CannonShoot(giant()->roleOrientation());
}

void PartAnimCannon::ShootAnim() {
    Flash();
    PlaySound(Audio::sound_shoot_cannon, kCannonVolume);
}

void PartAnimCannon::CannonShoot(const Vec3& dir) {
    const Ref<Bomb> pref = ResourceManager::Load<Bomb>(GameResourceManager::bombPath);
    if (!pref)
        return;
    const Ref<Bomb> bomb = Instantiate(pref, {mBattleController()->transform(), shootPos->position()});
    bomb->setHost(giant());
    // Only the horizontal part of dir counts, and the lift replaces its height. A giant facing (0,
    // 0, 1) throws along (0, 0.7, 1) with force 33, and the steady downward force of 8 bends the
    // flight into an arc.
    bomb->translateAnim().AddMomentaryForce({{dir.x, kBombLift, dir.z}, kBombThrow});
    bomb->translateAnim().AddContinuesForce({-kUp, kBombSink});
}

void PartAnimGun::Describe(Fields<PartAnimGun>& fields) {
    fields.Inherit<PartAnimFirearm>();
    fields.Add("selfRotate", &PartAnimGun::selfRotate);
    fields.Add("shellPref", &PartAnimGun::shellPref);
    fields.Add("maxShootCount", &PartAnimGun::maxShootCount);
    fields.Add("shootInterval", &PartAnimGun::shootInterval);
}
REGISTER_COMPONENT(PartAnimGun);

void PartAnimGun::OnStart() {
    CachedInChildren(selfRotate);
    Spin(false);
}

void PartAnimGun::Spin(bool spin) {
    if (selfRotate)
        selfRotate->setEnabled(spin);
}

void PartAnimGun::OnAttack() {
    if (giant())
        DoActionDelay::DelayAction(kAimTime, Bind(&PartAnimGun::QueueBurst));
    else
        GameDebug::LogError(object().name() + " host null");
}

// Runs after the aim delay, so it sees the wall and enemies of that moment. A wall takes the whole
// burst, ten shots at the same transform. Otherwise the enemies in front come before those of the
// current target's group, and both share one count.
void PartAnimGun::QueueBurst() {
    const Giant& gunner = *giant();
    if (gunner.curWall) {
        shootQueue.insert(shootQueue.end(), kShotsAtWall, {gunner.curWall->transform()});
        return;
    }
    int queued = 0;
    QueueAt(gunner.frontEnemies(), queued);
    if (gunner.curTarget())
        QueueAt(gunner.curTarget()->enemies(), queued);
}

void PartAnimGun::QueueAt(const std::vector<Ref<EnemyEntity>>& enemies, int& queued) {
    for (const Ref<EnemyEntity>& enemy : enemies) {
        if (!enemy || enemy->dead())
            continue;
        shootQueue.push_back({enemy->headPos});
        // The count is raised before it is compared, so with a limit of 15 the sixteenth shot is
        // still queued and then ends the list. Empty and dead entries are skipped without being
        // counted.
        if (++queued > maxShootCount)
            return;
    }
}

// Fires at most one shot a frame, and only when more than shootInterval has passed since the last.
// At 0.15 seconds, ten shots at a wall take at least 1.35 seconds from first to last. The queue is
// not tied to the end of the attack, so the remaining shots still go out.
void PartAnimGun::OnFrame() {
    if (shootQueue.empty() || Time::time() - m_LastShootTime <= shootInterval)
        return;
    const ShootData shot = shootQueue.front();
    // Leaves the queue before it is fired, so an entry whose target is empty uses up its turn
    // instead of blocking those behind it.
    shootQueue.pop_front();
    m_LastShootTime = Time::time();
    Shoot(shot.target);
}

void PartAnimGun::Shoot(Ref<Transform> target) {
    const Ref<Bullet> pref = ResourceManager::Load<Bullet>(GameResourceManager::bulletPath);
    if (!target || !pref)
        return;
    const Ref<Bullet> bullet = Instantiate(pref, {mBattleController()->dynamicWidgetsNode(), shootPos->position()});
    bullet->setHost(giant());
    bullet->FlyTo(target);
    PlaySound(Audio::sound_shoot, kShotVolume);
}

void PartAnimGun::PlayAnim(BodyPart, float animTime) {
    StartRoutine(FireBlanks(animTime));
}

Routine PartAnimGun::FireBlanks(float animTime) {
    Spin(true);
    // Starts at a full interval, so the first frame that adds any time already flashes. After
    // that, a flash comes whenever more than 0.2 seconds have gathered.
    float sinceFlash = kBlankInterval;
    for (float elapsed = 0; elapsed < animTime; elapsed += Time::deltaTime()) {
        co_await NextFrame{};
        sinceFlash += Time::deltaTime();
        if (sinceFlash > kBlankInterval) {
            sinceFlash = 0;
            ShootAnim();
            PlaySound(Audio::sound_shoot, kBlankVolume);
        }
    }
    Spin(false);
}

void PartAnimGun::ShootAnim() {
    Flash();
    if (!shellPref)
        return;
    // Only the direction between the two markers matters. It is normalized, so their distance does
    // not change the push on the shell.
    const Vec3 outward = Normalized(to->position() - form->position());
    const Ref<RigidBody> shell = Instantiate(shellPref, {{}, shootPos->position(), LookRotation(outward)});
    shell->AddForce(outward * kShellForce);
    Destroy(shell->object(), kEffectLifeTime);
}

}  // namespace ember
