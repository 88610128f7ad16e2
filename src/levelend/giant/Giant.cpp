/*
 * Runs a giant from growth to battle and back. GiantBase calls Init(), which restores size and
 * parts from the preferences, and Grow() as melt arrives. Active() mounts a player; from then on
 * steering sets a move vector that OnPhysicsStep() turns into velocity, while Attack() and
 * OnTriggerWall() only signal the action machine, whose attack state strikes the blow and clears
 * the wall and target. Disactive() parks the giant again. Mounted and parked differ in who moves
 * the body: physics when ridden, tweens when parked.
 */
#include "levelend/giant/Giant.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "level/roles/PlayerActionFSM.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/battle/EnemiesGroup.h"
#include "levelend/battle/EnemyEntity.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/GiantAttackTrigger.h"
#include "levelend/giant/GiantBase.h"
#include "levelend/giant/PartObj.h"
#include "levelend/giant/RolePerformance.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Slider.h"
#include "shell/GameResourceManager.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kScalePerValue = 0.05f;
constexpr float kGrowTime = 0.8f;
const Vec3 kPutUpEffectOffset{0, 0, -0.8f};

constexpr float kTurnToLeaveTime = 0.5f;
constexpr float kSquatTime = 1;
constexpr float kRiderBlockTime = 1.5f;
constexpr float kParkTime = 0.5f;
constexpr float kTurnToParkTime = 0.2f;
const Vec3 kParkedAngles{0, 180, 0};
constexpr float kWalkHomeTime = 3;

constexpr float kAttackRequestGap = 3;
constexpr float kBusySpeedFactor = 0.5f;
constexpr int kHpRefreshFrames = 5;

}  // namespace

// With the giant at z = 10 and the point at z = 4, the result lies at z = 7.
Vec3 HalfwayToGiant(const MBattleController& level, const Vec3& point) {
    const Ref<Giant> giant = level.me()->giant();
    return giant ? (giant->transform().position() + point) / 2.0f : point;
}

void Giant::Describe(Fields<Giant>& fields) {
    fields.Inherit<RoleEntity>();
    fields.Add("giantId", &Giant::giantId);
    fields.Add("maxValue", &Giant::maxValue);
    fields.Require("sizeWidgetInfo", &Giant::sizeWidgetInfo);
    fields.Add("scaleFactor", &Giant::scaleFactor);
    fields.Require("playerPos", &Giant::playerPos);
    fields.Require("frontEnemiesChecker", &Giant::frontEnemiesChecker);
    fields.Require("hpProgress", &Giant::hpProgress);
    fields.Require("uiTrans", &Giant::uiTrans);
    fields.Add("partWidget", &Giant::partWidget);
}
REGISTER_COMPONENT(Giant);

std::string Giant::SizeKey(int giantId) {
    return Format("GiantSize_{0}", giantId);
}

// The number of the body part is part of the stored key, so renumbering BodyPart would detach the
// parts that players have already installed.
std::string Giant::GiantPartKey(int giantId, BodyPart bodyPart) {
    return Format("GiantPart_Installed_{0}_{1}", giantId, int(bodyPart));
}

int Giant::GetPartId(int giantId, BodyPart bodyPart) {
    return Prefs::GetInt(GiantPartKey(giantId, bodyPart));
}

void Giant::OnCreate() {
    RoleEntity::OnCreate();
    m_AssemblerCtrl = GetInChildren<AssemblerCtrl>();
    m_GiantBase = GetInParents<GiantBase>();
    m_AttackTriggers = GetAllInChildren<GiantAttackTrigger>();
}

void Giant::OnStart() {
    animator()->setEnabled(false);
    m_StartLocalPos = transform().localPosition();
    // The trigger belongs to the base but reports to this giant, because m_IsActive may turn true
    // only once the giant has left.
    m_GiantBase->exitTrigger->onTriggerEnter = Bind(&Giant::DoOnExitTrigger);
    // An empty giant has scale 0, from which no world pose could be kept.
    uiTrans->SetParent(transform().parent(), Keep::Local);
}

void Giant::OnDeactivate() {
    // The size pad may have been moved out from under the giant by Init(), so it would not vanish
    // along with it.
    SetActive(sizeWidgetInfo, false);
}

// Must run after OnCreate(), which finds the assembler, and before the giant is ridden, since the
// action machine is built here.
void Giant::Init(std::function<void(Collider&)> OnSizeInfoTrigger) {
    sizeWidgetInfo->Init(SizeKey(giantId), maxValue, std::move(OnSizeInfoTrigger));
    // Beside the giant the pad keeps its own size; as a child it would shrink to nothing with an
    // empty giant.
    if (object().activeSelf())
        sizeWidgetInfo->transform().SetParent(transform().parent(), Keep::Local);
    transform().setLocalScale(Vec3(Value2Scale(curValue())));
    if (m_AssemblerCtrl) {
        m_AssemblerCtrl->Init({.head = GetPartId(BodyPart::Head),
                               .leftArm = GetPartId(BodyPart::LeftArm),
                               .rightArm = GetPartId(BodyPart::RightArm)});
    }
    m_ActionFSMSystem = InitGiantActionFSM(battleController(), *this);
    hpProgress->setMaxValue(float(maxHp));
    SetActive(hpProgress, false);
}

void Giant::OnFrame() {
    RoleEntity::OnFrame();
    if (Time::frameCount() % kHpRefreshFrames == 0)
        ShowHp();
    // The bar is no longer a child of the giant, so it has to be moved along by hand. Resetting
    // its rotation keeps it from turning.
    uiTrans->setPosition(transform().position());
    uiTrans->setLocalRotation({});
}

// The slider still holds the health shown at the last refresh, so a lower hp() means a hit since
// then. Several hits within five frames give one "ByHit"; a gain in health gives none.
void Giant::ShowHp() {
    if (!dead() && float(hp()) < hpProgress->value())
        SetAnimatorTrigger("ByHit");
    hpProgress->setValue(float(hp()));
}

// The move vector gives the direction alone, as it is normalized. While the giant attacks, wins or
// fails it goes at half speed, so 4 becomes 2.
void Giant::OnPhysicsStep() {
    if (!curAction() || dead() || !m_Rigidbody)
        return;
    const bool busy =
        IsInAction(ActionStateType::attack) || IsInAction(MActionStateType::win) || IsInAction(MActionStateType::fail);
    SetGroundVelocity(Normalized(m_CtrlMoveVec) * m_CurMoveSpeed * (busy ? kBusySpeedFactor : 1));
}

QTransformAnim& Giant::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

int Giant::curValue() const {
    return Prefs::GetCount(SizeKey(giantId), maxValue);
}

// A value of 100 with a factor of 1 gives 100 * 0.05 = 5; a value of 0 gives scale 0.
float Giant::Value2Scale(int value) const {
    return float(value) * kScalePerValue * scaleFactor;
}

// The amount is added first, because the scale to grow to is computed from curValue() afterwards.
// onEnd is handed to the tween.
void Giant::Grow(int addValue, Action onEnd) {
    sizeWidgetInfo->Add(addValue);
    TransformAnim().ScaleTo(transform(), Vec3(Value2Scale(curValue())), kGrowTime, std::move(onEnd));
}

// Needs a giant with an assembler. The id is stored under the key that Init() reads through
// GetPartId(), so the part is worn again when the giant is next set up.
void Giant::SetModel(BodyPart bodyPart, int dataItemId) {
    m_AssemblerCtrl->SetModel(bodyPart, dataItemId, true);
    Prefs::SetInt(GiantPartKey(giantId, bodyPart), dataItemId);
    AudioController::instance().PlayBattleSound(Audio::sound_put_up, transform().position());
    if (const Ref<PartObj> model = m_AssemblerCtrl->GetItemModelWithBodyPart(bodyPart))
        SpawnEffect(GameResourceManager::putupFxPath, transform(), model->transform().position() + kPutUpEffectOffset);
}

// Starts the mount: the giant squats for a second, deaf to steering, while it turns to face the
// way out. The rider is seated by the callback of the turn, not here. Resetting attackQueue makes
// each ride open with the same limb.
void Giant::Active(Player& player) {
    m_Player = player;
    animator()->setEnabled(true);
    SetRidden(true);
    SetAnimatorBool("Squat", true);
    AudioController::instance().PlayBattleSound(Audio::sound_giant, transform().position());
    const auto takeRider = Bind([this] {
        // Disactive() may have cleared the player before the turn was over; then nobody is seated.
        if (!m_Player)
            return;
        m_Player->OnGiant(*this);
        m_Player->BlockInteract(kRiderBlockTime);
    });
    TransformAnim().RotateTo(transform(), Quat(), kTurnToLeaveTime, takeRider, true);
    BlockInteract(kSquatTime);
    DoActionDelay::DelayAction(kSquatTime, Bind([this] { SetAnimatorBool("Squat", false); }));
    goback = false;
    attackQueue = 0;
    const Ref<MBattleController> level = player.mBattleController();
    Analytics::DesignEvent(Format("GiantActive{0}_Level{1}_Map{2}", giantId, level->level(), level->mapId()));
}

// Until this sets m_IsActive, GiantBase ignores the giant's touches. Otherwise a giant that has
// just been mounted could be parked again before it got away.
void Giant::DoOnExitTrigger(ColliderTrigger&, Collider& other) {
    if (m_Player && other.Get<Giant>())
        m_IsActive = true;
}

void Giant::Disactive() {
    // On the way home GoBack() has already set the rider down, so it must not happen twice.
    if (!goback && m_Player)
        m_Player->OffGiant();
    StopMove();
    SetRidden(false);
    m_IsActive = false;
    m_Player = nullptr;
    TransformAnim().MoveTo(transform(), m_StartLocalPos, kParkTime, {}, true);
    TransformAnim().RotateTo(transform(), FromEuler(kParkedAngles), kTurnToParkTime, {}, true);
}

void Giant::SetRidden(bool ridden) {
    // A kinematic body ignores forces and leaves the parked giant to the tweens; a ridden one must
    // be dynamic for its velocity to count.
    m_Rigidbody->setIsKinematic(!ridden);
    SetAnimatorBool("Active", ridden);
    SetActive(hpProgress, ridden);
    // In a battle a show-off would pass for an attack.
    if (const Ref<RolePerformance> showOff = GetInChildren<RolePerformance>())
        showOff->setEnabled(!ridden);
}

// Sets the rider down but keeps m_Player and m_IsActive, so that the base still takes the giant
// for a returning one and finishes the job through Disactive().
void Giant::GoBack() {
    if (dead())
        return;
    goback = true;
    GameDebug::LogError("giant go back");
    if (m_Player)
        m_Player->OffGiant();
    SetAnimatorBool("Move", true);
    const Vec3 home = m_GiantBase->transform().position();
    TransformAnim().MoveTo(transform(), home, kWalkHomeTime, Bind([this] { transform().setLocalPosition(Vec3(0)); }));
    FocusTo(home, false);
}

void Giant::OptMove(const Vec3& vec) {
    if (!m_BlockInteract)
        SetMoveVec(vec);
}

void Giant::BlockInteract(float time) {
    m_BlockInteract = true;
    DoActionDelay::DelayAction(time, Bind([this] { m_BlockInteract = false; }));
}

bool Giant::attackedLately() const {
    return Time::time() - m_LastAttackTime < kAttackRequestGap;
}

// A wall goes before enemies: the 3 s gap holds it off only while another wall is being dealt
// with. The request time is stamped even if a blow is under way, which delays the next attack on
// enemies.
void Giant::OnTriggerWall(BlockEntity2& wall) {
    if (attackedLately() && curWall)
        return;
    m_LastAttackTime = Time::time();
    if (IsInAction(ActionStateType::attack))
        return;
    curWall = wall;
    InputActionSign(ActionStateType::attack);
    GameDebug::LogError("giant attack!");
}

// Refused while a wall is set or within 3 s of the last request: after one at 10 s, the next can
// pass at 13 s. The attack state clears curWall on exit.
void Giant::Attack(EnemiesGroup& target) {
    if (attackedLately() || curWall)
        return;
    m_LastAttackTime = Time::time();
    if (IsInAction(ActionStateType::attack))
        return;
    m_CurTarget = target;
    InputActionSign(ActionStateType::attack);
}

std::vector<Ref<EnemyEntity>> Giant::frontEnemies() const {
    std::vector<Ref<EnemyEntity>> enemies;
    for (const Ref<Collider>& collider : frontEnemiesChecker->overlapColliders()) {
        // The collider may sit on a child of the enemy, and one enemy may have several, hence the
        // search upward and the check for duplicates.
        const Ref<EnemyEntity> enemy = collider ? collider->GetInParents<EnemyEntity>() : nullptr;
        if (enemy && std::ranges::count(enemies, enemy) == 0)
            enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace ember
