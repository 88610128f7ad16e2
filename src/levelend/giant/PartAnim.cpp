/*
 * Holds what a giant's items share: the assembler they are worn on, sound at their own position,
 * and damage to runners and walls. OnPutOn has to come first, because giant() is empty and HitWall
 * does nothing until it has stored the assembler.
 */
#include "levelend/giant/PartAnim.h"

#include "core/AudioController.h"
#include "level/enemies/EnemyRunner.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {
namespace {

constexpr int kDamage = 100;

}  // namespace

void PartAnim::Describe(Fields<PartAnim>& fields) {
    fields.Add("attackAnim", &PartAnim::attackAnim);
}

Ref<Giant> PartAnim::giant() const {
    return m_Assembler ? m_Assembler->giant() : nullptr;
}

// The assembler is stored before the hook runs, so an override can already use giant().
void PartAnim::OnPutOn(Ref<AssemblerCtrl> assemblerCtrl, BodyPart bodyPart) {
    m_Assembler = assemblerCtrl;
    _OnPutOn(assemblerCtrl, bodyPart);
}

void PartAnim::PlaySound(std::string_view sound, float volume) const {
    AudioController::instance().PlayBattleSound(sound, transform().position(), volume);
}

// False also for a dead runner or one that did not take the damage, so callers then go on as if no
// runner was there.
bool PartAnim::HitRunner(const Collider& other) const {
    const Ref<EnemyRunner> runner = other.Get<EnemyRunner>();
    return runner && !runner->dead() && runner->ReceiveDamage(kDamage);
}

bool PartAnim::HitWall(const Collider& other) const {
    const Ref<BlockEntity2> wall = other.Get<BlockEntity2>();
    if (!wall || !m_Assembler)
        return false;
    wall->ReceiveAttack(kDamage, m_Assembler->transform().position());
    return true;
}

}  // namespace ember
