/*
 * Settles the meeting of a nail with an enemy runner, and carries out the nail's own changes of
 * state: death, bending and smoke. OnCreate binds the collider trigger to DoOnTriggerEnter, which
 * weighs the player's nail against the enemy's power and kills one of the two. Die goes the other
 * way round, from the nail up to the size controller above it, which drops the parts and ends the
 * player.
 */
#include "level/player/NailCol.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/enemies/EnemyRunner.h"
#include "level/player/NailSizeController.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kBendTime = 0.2f;
constexpr float kFullBlend = 100;
constexpr float kSmokeFadeTime = 3;
constexpr float kHitVolume = 0.7f;

}  // namespace

void NailCol::Describe(Fields<NailCol>& fields) {
    fields.Add("smokeFX", &NailCol::smokeFX);
    fields.Require("hitPos", &NailCol::hitPos);
    fields.Require("nailTopPos", &NailCol::nailTopPos);
    fields.Add("colliderTrigger", &NailCol::colliderTrigger);
    fields.Require("nailRenderers", &NailCol::nailRenderers);
    fields.Require("csgCol", &NailCol::csgCol);
}
REGISTER_COMPONENT(NailCol);

void NailCol::OnCreate() {
    m_Player = GetInParents<Player>();
    CachedInChildren(colliderTrigger)->onTriggerEnter = Bind(&NailCol::DoOnTriggerEnter);
    csgCol->SetActive(false);
}

void NailCol::OnStart() {
    SetActive(smokeFX, false);
}

void NailCol::DoOnTriggerEnter(ColliderTrigger&, Collider& other) {
    const Ref<EnemyRunner> enemy = other.Get<EnemyRunner>();
    // Anything that is not a runner enemy is ignored here, and so is each contact of a bolt that
    // has no Player above it.
    if (!enemy || !m_Player)
        return;
    const bool scorching = m_Player->scorching();
    // Size is radius times length: 2 by 3 gives 6 and beats a power of 5, while a power of 6 wins,
    // since a tie goes to the enemy. A scorching nail skips the comparison.
    if (scorching || m_Player->curScale() > enemy->power) {
        enemy->ReceiveDeadlyDamage();
        AudioController::instance().PlayBattleSound(Audio::sound_hit, transform().position(), kHitVolume);
        MBattleController::Haptic();
    } else {
        m_Player->Die("EnemySize");
    }
    if (scorching)
        SpawnEffect(GameResourceManager::fireHitFx, transform(), hitPos->position());
}

void NailCol::Die(std::string_view reason) {
    // Set even when no size controller is found, so the flag can be relied on without the fall.
    dead = true;
    if (const Ref<NailSizeController> view = GetInParents<NailSizeController>())
        view->OnNailDie(reason);
}

void NailCol::Bend() {
    bended = true;
    if (const Ref<SkinnedMeshRenderer> mesh = GetInChildren<SkinnedMeshRenderer>())
        StartRoutine(IEBend(mesh));
}

Routine NailCol::IEBend(Ref<SkinnedMeshRenderer> mesh) {
    for (float timer = 0; timer < kBendTime;) {
        // Time is added before the weight is set, so the last pass reaches the full weight or more
        // and the bend does not stop short. After 0.1 of the 0.2 seconds the weight is 50.
        timer += Time::deltaTime();
        mesh->SetBlendShapeWeight(0, std::trunc(timer / kBendTime * kFullBlend));
        co_await NextFrame{};
    }
}

void NailCol::ShowSmokeFX() {
    SetActive(smokeFX, true);
}

void NailCol::HideSmokeFX() {
    if (!smokeFX)
        return;
    for (const Ref<ParticleSystem>& particles : smokeFX->GetAllInChildren<ParticleSystem>())
        particles->Stop();
    // The object stays active for a while after its particle systems stop, which leaves the smoke
    // already in the air time to fade. The lambda holds the smoke object itself and not this
    // component, so it does not depend on the nail still being there.
    DoActionDelay::DelayAction(kSmokeFadeTime, [smoke = smokeFX] { SetActive(smoke, false); });
}

}  // namespace ember
