/*
 * Lets the nail or a weapon eat food. A touch marks the food as eaten, plays its own sound if it
 * has one, and hands the food to the player, whose OnTriggerFood decides what follows.
 */
#include "level/track/Food.h"

#include "core/AudioController.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr float kSoundVolume = 0.4f;

}  // namespace

void EatableObj::Describe(Fields<EatableObj>& fields) {
    fields.Add("power", &EatableObj::power);
}
REGISTER_COMPONENT(EatableObj);

// Null when there are no children, so callers must check.
Ref<Transform> EatableObj::model() const {
    const std::vector<Ref<Transform>> children = transform().children();
    return children.empty() ? nullptr : children.front();
}

void Food::Describe(Fields<Food>& fields) {
    fields.Inherit<EatableObj>();
    fields.Add("value", &Food::value);
    fields.Add("cRenderer", &Food::cRenderer);
    fields.Add("transScaleFactor", &Food::transScaleFactor);
    fields.Add("sound", &Food::sound);
}
REGISTER_COMPONENT(Food);

void Food::OnStart() {
    // The label shows the power as converted by Value2Show, not the raw number.
    if (value)
        value->setText(std::to_string(MBattleController::Value2Show(power)));
}

void Food::OnTouchStay(Collider& other) {
    // Contact is reported for as long as it lasts, so this flag keeps one food from being eaten
    // repeatedly.
    if (dead)
        return;
    if (const Ref<Player> player = NailOrWeaponOwner(other))
        OnTriggerPlayer(*player);
}

// Does not test dead itself; a direct caller has to.
void Food::OnTriggerPlayer(Player& player) {
    dead = true;
    if (!sound.empty())
        AudioController::instance().PlayBattleSound(sound, transform().position(), kSoundVolume);
    player.OnTriggerFood(*this);
}

}  // namespace ember
