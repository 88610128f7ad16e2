/*
 * Drives items that spray a jet of fire or water. An attack starts the fast jet and shows the
 * trigger that does the damage; its end stops the jets and hides the trigger again. The show runs
 * the gentle jet for a given time and leaves the trigger alone, which keeps it harmless. The start
 * limit, the sound and the damage are shared, and the two items differ mainly in whether entering
 * or staying in the jet hurts.
 */
#include "levelend/giant/PartAnimSpray.h"

#include "core/Audio.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/render/ParticleSystem.h"

namespace ember {
namespace {

constexpr float kJetStartGap = 0.5f;
constexpr int kAudiblePlayerId = 1;
constexpr float kFireShowVolume = 0.7f;
constexpr float kFireVolume = 0.8f;
constexpr float kShowerVolume = 0.5f;

// An empty jet gives an empty list, so starting or stopping it plays no particles and needs no
// test.
std::vector<Ref<ParticleSystem>> SystemsOf(Ref<SceneObject> jet) {
    return jet ? jet->GetAllInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>();
}

}  // namespace

// One time stamp serves the gentle and the fast jet alike. After a start at 10.0 seconds, a call
// at 10.3 is refused and one at 10.5 goes through. A refused call leaves the stamp as it was, so
// repeated calls cannot push the next start further away.
bool PartAnimSpray::StartJet(Ref<SceneObject> jet, std::string_view sound, float volume) {
    if (Time::time() - m_LastPlayFxTime < kJetStartGap)
        return false;
    m_LastPlayFxTime = Time::time();
    SetActive(jet, true);
    for (const Ref<ParticleSystem>& system : SystemsOf(jet))
        system->Play();
    // With no player above it the jet is always heard; with one, only if that player has the
    // audible id.
    const Ref<Player> wearer = GetInParents<Player>();
    if (!wearer || wearer->playerId() == kAudiblePlayerId)
        PlaySound(sound, volume);
    return true;
}

// Stops the particle systems but leaves the jet's object active.
void PartAnimSpray::StopJet(Ref<SceneObject> jet) {
    for (const Ref<ParticleSystem>& system : SystemsOf(jet))
        system->Stop();
}

ColliderTrigger& PartAnimSpray::jetTrigger() {
    // The search has to include inactive objects, because the trigger is hidden outside attacks.
    // The result is kept, and the item must have such a trigger.
    if (!m_ColliderTrigger)
        m_ColliderTrigger = GetInChildren<ColliderTrigger>(Inactive::Include);
    return *m_ColliderTrigger;
}

void PartAnimSpray::OnJetTouch(ColliderTrigger&, Collider& other) {
    if (!HitRunner(other))
        HitWall(other);
}

void PartAnimFire::Describe(Fields<PartAnimFire>& fields) {
    fields.Inherit<PartAnim>();
    fields.Add("fireFx", &PartAnimFire::fireFx);
    fields.Add("fastFireFx", &PartAnimFire::fastFireFx);
    fields.Add("fireAnim", &PartAnimFire::fireAnim);
}
REGISTER_COMPONENT(PartAnimFire);

void PartAnimFire::OnCreate() {
    SetActive(fireFx, false);
    SetActive(fastFireFx, false);
    jetTrigger().onTriggerEnter = Bind(&PartAnimFire::OnJetTouch);
}

void PartAnimFire::PlayAnim(BodyPart, float animTime) {
    GameDebug::LogError("play fire fx");
    if (!fireFx)
        return;
    PlayFireFx(false);
    DoActionDelay::DelayAction(animTime, Bind(&PartAnimFire::StopFireFx));
    PlaySound(Audio::sound_fire, kFireShowVolume);
}

// The animator is told only if the jet really started, so a refused start does not set the flag.
void PartAnimFire::PlayFireFx(bool fast) {
    if (StartJet(fast ? fastFireFx : fireFx, Audio::sound_fire, kFireVolume) && fireAnim)
        fireAnim->SetBool("Fire", true);
}

// Stops both jets, as no record is kept of which one was started.
void PartAnimFire::StopFireFx() {
    StopJet(fireFx);
    StopJet(fastFireFx);
    if (fireAnim)
        fireAnim->SetBool("Fire", false);
}

void PartAnimFire::OnAttack() {
    PlayFireFx(true);
    // Shown even when StartJet refused the effect, so the damage does not depend on the limit for
    // effects.
    SetActive(jetTrigger(), true);
}

void PartAnimFire::OnAttackEnd() {
    StopFireFx();
    SetActive(jetTrigger(), false);
}

void PartAnimShower::Describe(Fields<PartAnimShower>& fields) {
    fields.Inherit<PartAnim>();
    fields.Add("waterFx", &PartAnimShower::waterFx);
    fields.Add("fastWaterFx", &PartAnimShower::fastWaterFx);
}
REGISTER_COMPONENT(PartAnimShower);

void PartAnimShower::OnCreate() {
    SetActive(waterFx, false);
    SetActive(fastWaterFx, false);
}

void PartAnimShower::OnStart() {
    // Listens for staying rather than entering, so a target that remains in the water is hit again
    // and again.
    jetTrigger().onTriggerStay = Bind(&PartAnimShower::OnJetTouch);
}

void PartAnimShower::PlayAnim(BodyPart, float animTime) {
    if (!waterFx)
        return;
    PlayWaterFx(false);
    DoActionDelay::DelayAction(animTime, Bind(&PartAnimShower::StopWaterFx));
}

void PartAnimShower::PlayWaterFx(bool fast) {
    StartJet(fast ? fastWaterFx : waterFx, Audio::sound_shower, kShowerVolume);
}

void PartAnimShower::StopWaterFx() {
    StopJet(waterFx);
    StopJet(fastWaterFx);
}

void PartAnimShower::OnAttack() {
    PlayWaterFx(true);
    SetActive(jetTrigger(), true);
}

void PartAnimShower::OnAttackEnd() {
    StopWaterFx();
    SetActive(jetTrigger(), false);
}

}  // namespace ember
