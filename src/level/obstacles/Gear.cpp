/*
 * Handles machine parts that strike the runner: a saw that shrinks the nail and a hammer that
 * bends it. Both first find the player behind the touching collider, then ask whether the nail is
 * molten. If it is, the shared KnockAway turns the part into a loose physics body and the player
 * is spared; otherwise the part does its harm. The saw also reacts to weapons and limits how often
 * it hits, while the hammer does neither.
 */
#include "level/obstacles/Gear.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/ResourceManager.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "ui/tween/SelfRotate.h"

namespace ember {
namespace {

constexpr float kHitInterval = 0.3f;
constexpr float kHitVolume = 0.8f;
const Vec3 kHitEffectOffset{0, 0.5f, -0.2f};
const Vec3 kKnockImpulse{0, 5, 5};

/// Takes the moving part off its machine, and sends it flying.
void KnockAway(ViewEntity& part) {
    const Ref<RigidBody> body = part.GetOrAdd<RigidBody>();
    // Must come before the impulse, since a kinematic body does not respond to forces.
    body->setIsKinematic(false);
    part.Get<Collider>()->setIsTrigger(false);
    part.object().setLayer(BattleController::layerIgnoreRaycast());
    body->AddImpulse(kKnockImpulse);
    // The animator is looked up before the part gets its new parent, because afterwards the
    // machine is no longer above it. Disabling it keeps the animation from driving the loose part.
    if (const Ref<Animator> machine = part.GetInParents<Animator>())
        machine->setEnabled(false);
    part.transform().SetParent(part.mBattleController()->dynamicWidgetsNode());
    if (const Ref<SelfRotate> spin = part.GetInChildren<SelfRotate>())
        spin->setEnabled(false);
}

}  // namespace

void Gear::Describe(Fields<Gear>& fields) {
    fields.Add("damage", &Gear::damage);
}
REGISTER_COMPONENT(Gear);
REGISTER_COMPONENT(GearItem);

void Gear::OnTouchBegin(Collider& other) {
    // Only a hit on a player restarts the interval, so other colliders don't use it up. After a
    // hit at 10.0 seconds, a touch at 10.2 is ignored and one at 10.4 counts.
    if (Time::time() - m_LastTriggerTime < kHitInterval)
        return;
    if (const Ref<Player> player = NailOrWeaponOwner(other)) {
        m_LastTriggerTime = Time::time();
        OnTriggerPlayer(*player);
    }
}

void Gear::OnTriggerPlayer(Player& player) {
    const Vec3 position = transform().position();
    const Vec3 between = (position + player.transform().position()) / 2.0f;
    // The hit sound depends on the effect: it is played only if SpawnEffect returns something.
    if (SpawnEffect(ResourceManager::hitFXCommon, transform(), between + kHitEffectOffset))
        AudioController::instance().PlayBattleSound(Audio::sound_hit, position, kHitVolume);

    if (player.hotMolten()) {
        // Returning here skips the sawing sound, the hit reaction and the loss of size.
        KnockAway(*this);
        return;
    }
    AudioController::instance().PlayBattleSound(Audio::sound_saw, position);
    player.InputActionSign(ActionStateType::byHit);
    player.AddScale(SizeType::All, damage, true);
}

void Hammer::Describe(Fields<Hammer>& fields) {
    fields.Require("hitPos", &Hammer::hitPos);
}
REGISTER_COMPONENT(Hammer);

void Hammer::OnTouchBegin(Collider& other) {
    const Ref<Player> player = NailOwner(other);
    if (!player)
        return;
    AudioController::instance().PlayBattleSound(Audio::sound_forge, hitPos->position());
    if (player->hotMolten()) {
        KnockAway(*this);
        return;
    }
    // Reached only by a nail that is not molten; the forge sound above is played in both cases.
    NailOf(other)->Bend();
    SpawnEffect(ResourceManager::hitFXCommon, transform(), hitPos->position());
}

}  // namespace ember
