/*
 * Runs an enemy that shoots at a riding player, on its own timer or when its group orders a
 * volley. The physics step counts the time in range and calls Shoot; the shoot state then stops
 * the enemy and starts the animation, and OnExecute creates the bullet. The target is set in Init
 * and must be there before a shot, because the bullet reads its position at once.
 */
#include "levelend/battle/ShootingEnemyEntity.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ActionTransition.h"
#include "levelend/battle/BulletEntity.h"
#include "platform/content/Fields.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QRoleAnim.h"

namespace ember {
namespace {

const Vec3 kDefaultMuzzle{0, 1, 1.2f};
constexpr float kShotVolume = 0.3f;

}  // namespace

void ShootingEnemyEntity::Describe(Fields<ShootingEnemyEntity>& fields) {
    fields.Inherit<EnemyEntity>();
    fields.Add("shootInterval", &ShootingEnemyEntity::shootInterval);
    fields.Add("bulletType", &ShootingEnemyEntity::bulletType);
}
REGISTER_COMPONENT(ShootingEnemyEntity);

void ShootingEnemyEntity::OnCreate() {
    EnemyEntity::OnCreate();
    // Without a marker shootPosTrans is not set here, and shootPos falls back to a default point.
    if (const Ref<ShootPos> muzzle = GetInChildren<ShootPos>())
        shootPosTrans = muzzle->transform();
}

void ShootingEnemyEntity::OnStart() {
    EnemyEntity::OnStart();
    Init();
}

void ShootingEnemyEntity::Init() {
    setTarget(MBattleController()->me());
    // A full timer lets the first shot go on the first physics step with the player in range,
    // instead of after a whole interval.
    m_Timer = shootInterval;
    m_ActionFSMSystem = InitShootEnemyActionFSM(battleController(), *this);
}

std::unique_ptr<PlayerActionFSM> ShootingEnemyEntity::InitShootEnemyActionFSM(Ref<BattleController> battleController,
                                                                              ShootingEnemyEntity& role) {
    auto machine = std::make_unique<PlayerActionFSM>(battleController, role);
    auto* idle = machine->AddAction<ActionStateIdle>();
    auto* run = machine->AddAction<ActionStateRun>();
    auto* shoot = machine->AddAction<ActionStateShoot>();
    auto* hit = machine->AddAction<ActionStateByHit>();
    auto* die = machine->AddAction<ActionStateEnemyDie>();

    machine->anyState()->AddTransition<Any2DieTransition>(die);
    machine->anyState()->AddTransition<Any2ByHitTransition>(hit);
    idle->AddTransition<Idle2RunTransition>(idle, run);
    // Shooting can start from idle or run, the same two states that CheckShoot tests. It ends in
    // idle, so an enemy that was running passes through idle first.
    idle->AddTransition<SignTransition>(MActionStateType::shoot, shoot);
    run->AddTransition<Run2IdleTransition>(run, idle);
    run->AddTransition<SignTransition>(MActionStateType::shoot, shoot);
    hit->AddTransition<ProgressActionTransition>(hit, idle);
    die->AddTransition<Die2IdleTransition>(die, idle);
    shoot->AddTransition<ProgressActionTransition>(shoot, idle);
    machine->SetDefaultState(idle);
    return machine;
}

Vec3 ShootingEnemyEntity::shootPos() const {
    // The default point is in local space, so it turns and scales with the enemy: unrotated and at
    // scale 1, an enemy at (5,0,0) fires from (5,1,1.2).
    return shootPosTrans ? shootPosTrans->position() : transform().TransformPoint(kDefaultMuzzle);
}

void ShootingEnemyEntity::OnPhysicsStep() {
    EnemyEntity::OnPhysicsStep();
    CheckShoot();
}

void ShootingEnemyEntity::CheckShoot() {
    // Out of range the timer stands still but keeps its value, so a player who steps out and back
    // in does not gain a new full interval.
    if (!battleController()->GamePlaying() || !IsPlayerInRange())
        return;
    m_Timer += Time::physicsStep();
    // While the enemy is in another state, such as by-hit, the timer runs on, and an overdue shot
    // goes as soon as it is idle again.
    if (m_Timer > shootInterval && (IsInAction(ActionStateType::idle) || IsInAction(ActionStateType::run))) {
        m_Timer = 0;
        Shoot();
    }
}

void ShootingEnemyEntity::FocusToTarget() {
    // A target level with the enemy or beyond it in z is not followed, and the last rotation
    // stays.
    if (target() && target()->transform().position().z < transform().position().z)
        roleAnim()->transform().setRotation(GetFocusToRotation(target()->transform().position()));
}

void ActionStateShoot::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    role().StopMove();
    role().SetAnimatorTrigger("Attack");
}

void ActionStateShoot::OnExecute() {
    auto& shooter = dynamic_cast<ShootingEnemyEntity&>(role());
    const Ref<BulletEntity> pref = GameResourceManager::LoadBullet(shooter.bulletType);
    // A bullet type that yields no prefab costs the shot but does not stop the state.
    if (!pref) {
        GameDebug::LogError(Format("pref == null:{0}", shooter.bulletType));
        return;
    }
    // The bullet goes under the shooter's parent, so it does not move along with the shooter. Init
    // aims at where the target is now, not where it was when the animation began.
    Instantiate(pref, {shooter.transform().parent(), shooter.shootPos()})->Init(shooter, shooter.target());
    AudioController::instance().PlayBattleSound(Audio::sound_shoot, shooter.shootPos(), kShotVolume);
}

}  // namespace ember
