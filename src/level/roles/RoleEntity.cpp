/*
 * Carries a role's hit points, movement and state machine. Callers set a wanted direction and a
 * current speed, which each physics step turns into ground velocity, while each frame advances the
 * state machine if one has been built. Taking damage only lowers the hit points here; the ragdoll
 * appears when ShowDieGo is called.
 */
#include "level/roles/RoleEntity.h"

#include "core/GameDebug.h"
#include "level/battle/BattleController.h"
#include "level/roles/PlayerActionFSM.h"
#include "level/roles/RagdollCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "ui/tween/QRoleAnim.h"

namespace ember {
namespace {

constexpr int kMoveSampleFrames = 5;
// Compared with a squared length, which saves the root: it stands for about 3e-7 units of
// movement.
constexpr float kStillDistanceSquared = 1e-13f;
constexpr float kTinySideStep = 1e-7f;

Vec2 OnGround(const Vec3& vector) {
    return {vector.x, vector.z};
}

}  // namespace

// Defined here because the unique_ptr needs the complete PlayerActionFSM to delete it, and the
// header only declares that class.
RoleEntity::RoleEntity() = default;
RoleEntity::~RoleEntity() = default;

void RoleEntity::Describe(Fields<RoleEntity>& fields) {
    fields.Add("playerId", &RoleEntity::m_PlayerId);
    fields.Add("speed", &RoleEntity::m_Speed);
    fields.Add("maxHp", &RoleEntity::maxHp);
    fields.Add("roleAnim", &RoleEntity::m_rc);
    fields.Add("ragdollCtrl", &RoleEntity::m_RagdollCtrl);
}
REGISTER_COMPONENT(RoleEntity);

void RoleEntity::OnCreate() {
    m_Rigidbody = GetInChildren<RigidBody>();
    CachedInChildren(m_rc);
    Cached(m_RagdollCtrl);
    capsuleCollider();
    ShowNormalGo();
    m_Hp = maxHp;
    // The base setSpeed does not touch this copy, so a later change of speed needs setCurMoveSpeed
    // as well.
    m_CurMoveSpeed = speed();
}

void RoleEntity::OnFrame() {
    if (m_ActionFSMSystem)
        m_ActionFSMSystem->Update(Time::deltaTime());
    if (Time::frameCount() % kMoveSampleFrames == 0) {
        const Vec3 position = transform().position();
        // std::exchange stores the new position and hands back the old one, so each sample spans
        // the way since the previous sample.
        const Vec3 moved = position - std::exchange(m_PrePos, position);
        m_RealMoveVec = LengthSquared(moved) > kStillDistanceSquared ? moved : Vec3(0);
    }
}

// Runs again at every step, so a ground velocity set elsewhere lasts only until the next one.
void RoleEntity::OnPhysicsStep() {
    if (m_Rigidbody)
        SetGroundVelocity(Normalized(m_CtrlMoveVec) * m_CurMoveSpeed);
}

// Uses m_Rigidbody unchecked; the caller must make sure that there is one.
void RoleEntity::SetGroundVelocity(const Vec3& velocity) {
    m_Rigidbody->setVelocity({velocity.x, m_Rigidbody->velocity().y, velocity.z});
}

// Clears the vertical velocity too, unlike SetGroundVelocity. The wanted direction has to go as
// well, or the next physics step would set the role moving again.
void RoleEntity::StopMove() {
    GameDebug::Log(object().name() + " stop move");
    m_CtrlMoveVec = Vec3(0);
    if (m_Rigidbody)
        m_Rigidbody->setVelocity(Vec3(0));
}

std::string RoleEntity::ToString() const {
    return Format("[playerId:{0}  {1}]", m_PlayerId, object().name());
}

Ref<BattleController> RoleEntity::battleController() const {
    return CachedInParents(m_BattleContorller);
}

// Needs a battle controller among the parents, since the result is used unchecked.
bool RoleEntity::isLocalPlayer() const {
    return m_PlayerId == battleController()->myPlayerId();
}

Ref<CapsuleCollider> RoleEntity::capsuleCollider() const {
    return CachedInChildren(m_CapsuleCollider);
}

bool RoleEntity::ReceiveDamage(int damage) {
    // Not clamped: 10 hit points less 30 leave -20, which dead() still covers with its test for <=
    // 0.
    m_Hp -= damage;
    return true;
}

void RoleEntity::ReceiveDeadlyDamage() {
    m_Hp = 0;
    GameDebug::LogError(object().name() + " ReceiveDeadlyDamage");
}

float RoleEntity::GetDistance(const Vec3& pos) const {
    return Length(OnGround(pos - transform().position()));
}

// Passing x first makes the angle run from +z towards +x: (1, 0) gives 90, and (-1, 0) gives -90,
// which the added 360 and fmod turn into 270. The early return handles directions with almost no
// x, and a zero vector ends there as 180.
float RoleEntity::DirToRotateAngle(const Vec2& dir) {
    if (std::abs(dir.x) <= kTinySideStep)
        return dir.y > 0 ? 0 : 180;
    return std::fmod(std::atan2(dir.x, dir.y) * kRadToDeg + 360, 360.0f);
}

Quat RoleEntity::GetFocusToRotation(const Vec3& target) const {
    return AngleAxis(DirToRotateAngle(OnGround(target - transform().position())), kUp);
}

void RoleEntity::FocusTo(const Vec3& pos, bool lerp) {
    // A point straight above or below has no heading, and without this test the role would turn to
    // 180. The negated form also returns for NaN.
    if (!(GetDistance(pos) > 0))
        return;
    const Quat facing = GetFocusToRotation(pos);
    // The share is taken from what is left of the turn: at 0.02 s a frame it is 0.02 * 5, a tenth,
    // so the turn slows down towards the end.
    transform().setRotation(lerp ? Lerp(transform().rotation(), facing, Time::deltaTime() * c_rotateSpeed) : facing);
}

// Null also when the current state is not an ActionState. IsInAction does without the cast and so
// works for every kind of state.
ActionState* RoleEntity::curAction() const {
    return m_ActionFSMSystem ? dynamic_cast<ActionState*>(m_ActionFSMSystem->curState()) : nullptr;
}

bool RoleEntity::IsInAction(int stateId) const {
    const FSMState* state = m_ActionFSMSystem ? m_ActionFSMSystem->curState() : nullptr;
    return state && state->stateId() == stateId;
}

std::string RoleEntity::curActionStr() const {
    const ActionState* action = curAction();
    // Dereferencing makes typeid report the class of the actual state instead of ActionState.
    return action ? TypeName(typeid(*action)) : "";
}

void RoleEntity::InputActionSign(int sign) {
    if (m_ActionFSMSystem)
        m_ActionFSMSystem->InputSign(sign);
}

void RoleEntity::ShowNormalGo() {
    if (m_RagdollCtrl)
        m_RagdollCtrl->ShowNormal();
}

void RoleEntity::ShowDieGo() {
    if (m_RagdollCtrl)
        m_RagdollCtrl->ShowRagdoll();
}

// Goes through the virtual roleAnim(), as the setters below do, so a subclass that returns another
// model is served as well.
Ref<Animator> RoleEntity::animator() const {
    const Ref<QRoleAnim> model = roleAnim();
    return model ? model->animator() : nullptr;
}

void RoleEntity::SetAnimatorTrigger(std::string_view name) const {
    if (const Ref<QRoleAnim> model = roleAnim())
        model->SetAnimatorTrigger(name);
}

void RoleEntity::SetAnimatorBool(std::string_view name, bool value) const {
    if (const Ref<QRoleAnim> model = roleAnim())
        model->SetAnimatorBool(name, value);
}

void RoleEntity::SetAnimatorFloat(std::string_view name, float value) const {
    if (const Ref<QRoleAnim> model = roleAnim())
        model->SetAnimatorFloat(name, value);
}

}  // namespace ember
