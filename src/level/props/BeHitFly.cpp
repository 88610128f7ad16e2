/*
 * An obstacle that a molten nail knocks away and that any other nail leaves standing. OnStart
 * routes the trigger's touches to Fight, which tells the two cases apart by the player's
 * hotMolten(). A knocked obstacle is marked Dead and ignores later touches.
 */
#include "level/props/BeHitFly.h"

#include "core/Audio.h"
#include "core/ResourceManager.h"
#include "level/battle/MBattleController.h"
#include "level/obstacles/Gear.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Text.h"
#include "ui/tween/SelfRotate.h"

namespace ember {
namespace {

constexpr float kHitVolume = 0.8f;

}  // namespace

void BeHitFly::Describe(Fields<BeHitFly>& fields) {
    fields.Require("ColliderHit", &BeHitFly::ColliderHit);
    fields.Add("MaxWeight", &BeHitFly::MaxWeight);
    fields.Require("AddGear", &BeHitFly::AddGear);
    fields.Require("NeedFly", &BeHitFly::NeedFly);
}
REGISTER_COMPONENT(BeHitFly);

void BeHitFly::OnStart() {
    CachedInChildren(Anima);
    CachedInChildren(Rotate);
    CachedInChildren(Texts)->setText(Format("{0}Kg", MaxWeight));
    ColliderHit->onTriggerEnter = Bind(&BeHitFly::Fight);
    Blunt(AddGear);
}

void BeHitFly::Fight(ColliderTrigger&, Collider& other) {
    const Ref<Player> player = PlayerOf(other);
    // A collider on the player's own object does not count.
    if (!player || Dead || BodyOwner(other))
        return;
    if (!player->hotMolten()) {
        // Returns with Dead unset, so a later touch with a molten nail still knocks it away.
        AddGear->Add<Gear>();
        return;
    }

    Dead = true;
    SetActive(Texts, false);
    // Collider, animator and rotation stop before the flight, so none of them disturbs it or hits
    // again. Parts the model lacks are skipped.
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{ColliderHit->col(), Anima, Rotate}) {
        if (part)
            part->setEnabled(false);
    }
    PlayEffect(ResourceManager::hitFXCommon, transform());
    PlaySound(Audio::sound_hit, kHitVolume);
    MBattleController::Haptic();
    KnockAway(*player, NeedFly->transform());
}

}  // namespace ember
