/*
 * Turns the states of a character into animator parameters, movement and collision settings. Every
 * OnEnter here calls its base first, because that stamps the start time from which curTime and the
 * end of a timed action are measured. The machine then calls Update on the states that act over
 * time, and the transitions decide when to leave.
 */
#include "level/roles/ActionStates.h"

#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/giant/Giant.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

constexpr int kMoveRefreshFrames = 50;
constexpr float kHitForceDecay = 0.5f;  // A frame.

// A player turns only under joystick control, a Giant does so in any case, and other roles keep
// their facing.
bool FacesItsWay(const RoleEntity& role) {
    const auto* player = dynamic_cast<const Player*>(&role);
    return player ? player->joystick : dynamic_cast<const Giant*>(&role) != nullptr;
}

std::string IdText(const FSMState* state) {
    return state ? std::to_string(state->stateId()) : "";
}

}  // namespace

void ActionStateIdle::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    role().SetAnimatorBool("Move", false);
    GameDebug::LogShowy(Format("Idle Enter preState:{0}", IdText(preState)));
}

void ActionStateIdle::OnExit(FSMState* nextState) {
    GameDebug::LogShowy(Format("Idle Exit  nextState:{0}", IdText(nextState)));
}

void ActionStateRun::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    role().SetAnimatorBool("Move", true);
}

void ActionStateRun::Update(float) {
    RoleEntity& runner = role();
    if (Time::frameCount() % kMoveRefreshFrames == 0)
        runner.SetAnimatorBool("Move", true);
    // The normalized vector puts the point to face one unit ahead however hard the role is
    // steered: (0, 0, 3) gives a point at +1 on z.
    if (FacesItsWay(runner))
        runner.FocusTo(runner.transform().position() + Normalized(runner.ctrlMoveVec()), true);
}

void ActionStateByHit::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    role().StopMove();
    // Restored on each entry, since the last visit has worn it down.
    m_CurForce = hitForce;
}

void ActionStateByHit::Update(float deltaTime) {
    ProgressAction::Update(deltaTime);
    role().rigidbody()->setVelocity(-role().roleOrientation() * m_CurForce);
    // Faded after use, so the first frame gets the full force. From 10, it takes 20 frames to
    // reach zero; the clamp keeps it from going negative, which would push the role forward.
    m_CurForce = std::max(m_CurForce - kHitForceDecay, 0.0f);
}

void ActionStateAttack::OnEnter(FSMState* preState) {
    ProgressAction::OnEnter(preState);
    role().SetAnimatorTrigger("Attack");
}

void ActionStateDie::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    RoleEntity& fallen = role();
    fallen.SetAnimatorTrigger("Lose");
    fallen.ShowDieGo();
    fallen.StopMove();
    GameDebug::LogError(Format("{0} die begin  :{1}", fallen.object().name(), Time::time()));
    // On this layer raycasts pass over the fallen role.
    fallen.object().setLayer(BattleController::layerIgnoreRaycast());
}

void ActionStateWin::OnEnter(FSMState* preState) {
    ActionState::OnEnter(preState);
    auto* player = dynamic_cast<Player*>(&role());
    // Any role that is not a player with a battle controller stops here, with only its start time
    // recorded.
    if (!player || !player->mBattleController())
        return;
    player->mBattleController()->Win();
    player->StopMove();
    if (player->joystick)
        player->SetAnimatorBool("Move", true);
    else
        player->SetAnimatorTrigger("Win");
    GameDebug::LogError(player->object().name() + " Win");
}

}  // namespace ember
