/*
 * Gives props their player lookup, effects and sounds, and gives tumbling ones their flight.
 * KnockAway first stores the direction and the axis in fields, then starts HitFly, which reads
 * them every frame, and schedules the removal that ends the flight.
 */
#include "level/props/Prop.h"

#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/obstacles/Gear.h"
#include "level/player/Player.h"
#include "platform/physics/Collider.h"
#include "platform/services/Random.h"

namespace ember {
namespace {

constexpr float kEffectFront = -0.2f;
constexpr float kTumbleDegrees = 10;  // A frame.

}  // namespace

// Searches upward from the collider. The result is empty for one that belongs to no player, so
// callers test it first.
Ref<Player> Prop::PlayerOf(const Collider& collider) {
    return collider.GetInParents<Player>();
}

void Prop::Blunt(const Ref<SceneObject>& blade) {
    Destroy(blade->Get<Gear>());
}

// The position comes from the prop even when the parent is another transform.
void Prop::PlayEffect(std::string_view path, Ref<Transform> parent, float height) const {
    SpawnEffect(path, parent, transform().position() + Vec3(0, height, kEffectFront));
}

void Prop::PlaySound(std::string_view name, float volume) const {
    AudioController::instance().PlayBattleSound(name, transform().position(), volume);
}

void TumblingProp::BeHitRoatas() {
    for (int axis = 0; axis < 3; ++axis)
        BeHitRotat[axis] = float(Random::Range(0, 2));
}

void TumblingProp::KnockAway(const Player& player, Transform& flying, float step) {
    FlyGo = Normalized(transform().position() - player.transform().position());
    // Set after the normalizing, so the climb does not depend on the distance. An offset of (0, 0,
    // 3) becomes (0, 1, 1), and the usual step of 0.2 then gives (0, 0.2, 0.2) a frame.
    FlyGo.y = 1;
    BeHitRoatas();
    StartRoutine(HitFly(flying, step));
    Destroy(object(), kRemoveDelay);
}

Routine TumblingProp::HitFly(Ref<Transform> flying, float step) {
    // The Ref turns empty when its target is destroyed, which ends the loop.
    while (flying) {
        flying->Translate(FlyGo * step);
        flying->Rotate(BeHitRotat, kTumbleDegrees);
        co_await NextFrame{};
    }
}

}  // namespace ember
