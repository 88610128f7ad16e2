/*
 * Decides how a runner gets past a block, and leaves the results to hooks that derived classes
 * override. The first nail to touch either vaults or goes in, and that choice is made once. Going
 * in sets m_Melt, which opens the later stages: blocking a body that doesn't fit, and the timed
 * ticks of OnTouchStay that run a cold nail's countdown. blockInteract is held from first contact
 * until the vault's timer or the end of the touch releases it.
 */
#include "level/obstacles/TrackBlock.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/services/Format.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kVaultLockTime = 1;  // Seconds without steering.
constexpr int kNoCountdown = -1;

Ref<Player> WidgetOwner(const Collider& collider) {
    return collider.object().layer() == MBattleController::layerWidget() ? NailOwner(collider) : nullptr;
}

}  // namespace

void TrackBlock::Describe(Fields<TrackBlock>& fields) {
    fields.Add("minPassScale", &TrackBlock::minPassScale);
    fields.Add("minPassTemperature", &TrackBlock::minPassTemperature);
    fields.Add("minPassScaleZ", &TrackBlock::minPassScaleZ);
    fields.Add("blockPassTime", &TrackBlock::blockPassTime);
    fields.Add("booleanInterval", &TrackBlock::booleanInterval);
    fields.Add("blockDownSpeed", &TrackBlock::blockDownSpeed);
}

QTransformAnim& TrackBlock::transformAnim() {
    return AddOnce(qTransformAnim);
}

bool TrackBlock::CanPassByMelt(const Player& player) const {
    // Both limits must be met. Reaches is virtual, so a derived class can decide whether a value
    // equal to the limit is enough.
    return Reaches(float(player.temperature), minPassTemperature) && Reaches(player.curScaleX(), minPassScale);
}

bool TrackBlock::CanPassByVault(const Player& player) const {
    return !player.hotMolten() && !player.nailCol->bended && Reaches(player.curScaleZ(), minPassScaleZ);
}

void TrackBlock::OnTouchBegin(Collider& other) {
    if (const Ref<Player> carrier = WidgetOwner(other)) {
        // Only the first nail gets past this point. The flag is not consulted for bodies, which
        // are handled below on each new touch.
        if (std::exchange(m_Triggered, true))
            return;
        GameDebug::LogShowy(
            Format("meet widget:{0}  minPassTemperature:{1}", carrier->temperature, minPassTemperature));
        carrier->blockInteract = true;
        // Melting through takes precedence when both ways are open. A nail that can do neither
        // goes in as well, and OnTouchStay or OnBodyIn deals with it.
        if (CanPassByVault(*carrier) && !CanPassByMelt(*carrier))
            Vault(*carrier);
        else
            GoIn(*NailOf(other), *carrier);
    } else if (const Ref<Player> runner = BodyOwner(other)) {
        OnBodyIn(*runner);
    }
}

void TrackBlock::OnBodyIn(Player& player) {
    // After a vault m_Melt is still false, so the body passes. Otherwise the player's present
    // temperature and width are tested, not those at entry.
    if (m_Melt && !CanPassByMelt(player))
        OnBodyBlocked(player);
}

void TrackBlock::Vault(Player& player) {
    player.Vault();
    DoActionDelay::DelayAction(kVaultLockTime, player.Bind([runner = Ref(player)] { runner->blockInteract = false; }));
    OnVault();
}

void TrackBlock::GoIn(NailCol& nail, Player& player) {
    m_Melt = true;
    // A nail below the limit starts the countdown at its own temperature; one at or above it gets
    // the -1 marker instead.
    m_widgetTemperature = float(player.temperature) < minPassTemperature ? player.temperature : kNoCountdown;
    player.moveSlow = true;
    nail.ShowSmokeFX();
    DoActionDelay::DelayAction(blockPassTime, player.Bind([runner = Ref(player), nail = Ref(nail)] {
        runner->moveSlow = false;
        // The nail may be gone by the time blockPassTime has run out.
        if (nail)
            nail->HideSmokeFX();
    }));
    OnNailIn(player);
}

void TrackBlock::OnTouchStay(Collider& other) {
    if (!m_Melt || Time::time() - m_LastBooleanTime <= booleanInterval)
        return;
    const Ref<Player> player = WidgetOwner(other);
    const Ref<NailCol> nail = NailOf(other);
    // The player is tested first, so nail is read only when the collider belongs to a nail.
    if (!player || nail->dead)
        return;
    // Recorded only once a living nail is found, so other colliders don't use up the interval.
    m_LastBooleanTime = Time::time();
    if (countingDown()) {
        m_widgetTemperature -= blockDownSpeed;
        // This second test catches the tick on which the countdown runs out, so OnNailStuck isn't
        // repeated on later ticks.
        if (!countingDown())
            OnNailStuck(*player);
    }
    OnTick(*nail, *player);
}

void TrackBlock::OnTouchEnd(Collider& other) {
    // Without m_Melt the runner is vaulting, and the timer in Vault releases it instead.
    if (const Ref<Player> player = WidgetOwner(other); player && m_Melt)
        player->blockInteract = false;
}

}  // namespace ember
