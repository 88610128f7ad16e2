/*
 * Turns a lever when a player touches it, and puts that player on the giant once the turn is over.
 * The giant is asked of the base every time, so the lever serves whichever one the base holds now.
 * Once thrown, it ignores touches until SetOff clears isOn.
 */
#include "levelend/giant/GiantSwitch.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantBase.h"
#include "platform/content/Fields.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kThrowTime = 0.5f;

}  // namespace

void GiantSwitch::Describe(Fields<GiantSwitch>& fields) {
    fields.Add("isOn", &GiantSwitch::isOn);
    fields.Require("trans", &GiantSwitch::trans);
    fields.Require("onPos", &GiantSwitch::onPos);
    fields.Require("offPos", &GiantSwitch::offPos);
}
REGISTER_COMPONENT(GiantSwitch);

void GiantSwitch::OnStart() {
    // The markers only lend their local poses, so they can be hidden once the lever has taken the
    // off pose.
    trans->setLocalPosition(offPos->localPosition());
    trans->setLocalRotation(offPos->localRotation());
    SetActive(onPos, false);
    SetActive(offPos, false);
}

Ref<Giant> GiantSwitch::giant() const {
    return GetInParents<GiantBase>()->giant();
}

void GiantSwitch::OnTouchBegin(Collider& other) {
    const Ref<Player> player = BodyOwner(other);
    // The giant must have reached its full size and have no rider yet.
    if (isOn || !player || !giant()->maxSize() || giant()->player())
        return;
    SetOn();
    // Waits as long as the lever takes to turn.
    DoActionDelay::DelayAction(kThrowTime, Bind([this, player] { giant()->Active(*player); }));
}

void GiantSwitch::Throw(bool on) {
    isOn = on;
    mBattleController()->transformAnim().RotateTo(trans, (on ? onPos : offPos)->localRotation(), kThrowTime, {}, true);
    AudioController::instance().PlayBattleSound(Audio::sound_guard, transform().position());
}

}  // namespace ember
