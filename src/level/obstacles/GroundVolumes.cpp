/*
 * Reacts to the runner's body, not its nail, as it meets a jump pad, a water surface or a corner.
 * The pad and the water act once, at the moment of contact. The corner works over time: its child
 * trigger reports who enters and leaves, the runners inside are kept in a list, and OnFrame turns
 * those on the list. Leaving takes the runner off the list and may snap its heading to the way
 * out.
 */
#include "level/obstacles/GroundVolumes.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/BattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

constexpr float kJumpVolume = 0.8f;
constexpr float kWidestSnapAngle = 60;

}  // namespace

void JumpTrigger::Describe(Fields<JumpTrigger>& fields) {
    fields.Add("dir", &JumpTrigger::dir);
    fields.Add("jumpPower", &JumpTrigger::jumpPower);
}
REGISTER_COMPONENT(JumpTrigger);

void JumpTrigger::OnStart() {
    m_Animator = GetInChildren<Animator>();
}

void JumpTrigger::OnTouchBegin(Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    if (!player)
        return;
    // dir is not normalised, so its length counts too: (0, 1, 1) times 10 gives an impulse of
    // about 14.1.
    player->rigidbody()->AddImpulse(dir * jumpPower);
    if (m_Animator)
        m_Animator->SetTrigger("Spring");
    AudioController::instance().PlayBattleSound(Audio::sound_jump, transform().position(), kJumpVolume);
}

void Water::Describe(Fields<Water>& fields) {
    fields.Add("splash", &Water::splash);
}
REGISTER_COMPONENT(Water);

void Water::OnTouchBegin(Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    // Contact before the game has started is ignored, so it neither splashes nor sets
    // triggerWater.
    if (!player || !player->battleController()->GameStarted())
        return;
    player->triggerWater = true;
    Vec3 entry = other.transform().position();
    // Takes x and z from the collider but the height from the water, so the splash sits on the
    // surface however deep the collider is.
    entry.y = transform().position().y;
    SpawnEffect(splash, nullptr, entry);
    AudioController::instance().PlayBattleSound(Audio::sound_splash, entry);
}

void Turn::Describe(Fields<Turn>& fields) {
    fields.Add("Rotation", &Turn::Rotation);
    fields.Add("Torque", &Turn::Torque);
    fields.Add("playerTrigger", &Turn::playerTrigger);
    fields.Require("from", &Turn::from);
    fields.Require("to", &Turn::to);
}
REGISTER_COMPONENT(Turn);

void Turn::OnStart() {
    // CachedInChildren comes first because it fills playerTrigger when it is unset, and the next
    // line uses that field directly.
    CachedInChildren(playerTrigger)->onTriggerEnter = Bind(&Turn::DoOnTriggerEnter);
    playerTrigger->onTriggerExit = Bind(&Turn::DoOnTriggerExit);
}

void Turn::OnFrame() {
    for (const Ref<Player>& player : m_Players) {
        // With Torque 30 and Rotation 2, a frame of 0.02 seconds turns the runner by 1.2 degrees.
        // A runner in another action stays listed but is not turned.
        if (player && player->IsInAction(ActionStateType::run))
            player->transform().Rotate(kUp, Time::deltaTime() * Torque * Rotation);
    }
}

void Turn::DoOnTriggerEnter(ColliderTrigger&, Collider& other) {
    if (const Ref<Player> player = BodyOwner(other))
        m_Players.push_back(player);
}

void Turn::DoOnTriggerExit(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    const auto held = std::ranges::find(m_Players, player);
    // Colliders that belong to no listed runner end here.
    if (held == m_Players.end())
        return;
    // from and to must lie apart, or there is no direction to normalise.
    const Vec3 wayOut = Normalized(to->position() - from->position());
    // The cosine of 60 degrees is 0.5. A heading 45 degrees off gives about 0.71 and is snapped;
    // one at 90 degrees gives 0 and is left alone.
    if (Dot(wayOut, player->transform().forward()) > std::cos(kWidestSnapAngle * kDegToRad))
        player->AdjustDir(wayOut);
    GameDebug::LogError("player exit :" + other.object().name());
    m_Players.erase(held);
}

}  // namespace ember
