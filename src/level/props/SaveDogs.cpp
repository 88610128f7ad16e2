/*
 * Knocks the cage off the dogs when a heavy enough player touches ColliderOn. BeHit uses FlyGo
 * both as the direction of the throw and as the mark that the cage is already off. Fight then
 * moves the cage each frame until its delayed destruction empties the Ref.
 */
#include "level/props/SaveDogs.h"

#include "core/Audio.h"
#include "core/ResourceManager.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

constexpr int kCageWeight = 10;
constexpr int kFreedAnimation = 3;
constexpr float kFlightStep = 0.2f;

}  // namespace

void SaveDogs::Describe(Fields<SaveDogs>& fields) {
    fields.Require("ColliderOn", &SaveDogs::ColliderOn);
    fields.Add("Dogs", &SaveDogs::Dogs);
    fields.Require("Cage", &SaveDogs::Cage);
}
REGISTER_COMPONENT(SaveDogs);

void SaveDogs::OnStart() {
    ColliderOn->onTriggerEnter = Bind(&SaveDogs::BeHit);
    CachedInChildren(Anima);
}

void SaveDogs::BeHit(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    const bool freed = FlyGo != Vec3(0);
    if (!player || freed || player->kg() <= kCageWeight)
        return;
    Anima->SetInteger("animation", kFreedAnimation);
    // The offset keeps its length, so the cage flies faster sideways the farther off the player
    // was. From (0, 0, 4), FlyGo becomes (0, 1, 4), and the cage moves by (0, 0.2, 0.8) a frame.
    FlyGo = transform().position() - player->transform().position();
    // This also keeps FlyGo from being zero when both positions coincide; the freed test relies on
    // that.
    FlyGo.y = 1;
    PlayEffect(ResourceManager::hitFXCommon, transform());
    PlaySound(Audio::sound_dog);
    StartRoutine(Fight());
    Destroy(Cage->object(), kRemoveDelay);
}

Routine SaveDogs::Fight() {
    while (Cage) {
        Cage->Translate(FlyGo * kFlightStep);
        co_await NextFrame{};
    }
}

}  // namespace ember
