#pragma once

#include "level/ViewEntity.h"
#include "shell/ConstantData.h"

namespace ember {

class AssemblerCtrl;
class Giant;

/// Turns a giant's attack, and its showing off, into an item's own effects and damage.
class PartAnim : public ViewEntity {
public:
    float attackAnim = 1;  ///< The giant's "AttackAnim" while this item attacks: 1 aims it, 2 swings it.

    static void Describe(Fields<PartAnim>& fields);

    /// Empty until it is worn by one.
    Ref<Giant> giant() const;

    void OnPutOn(Ref<AssemblerCtrl> assemblerCtrl, BodyPart bodyPart);
    virtual void OnPutOff(BodyPart /*bodyPart*/) {}
    /// A harmless show.
    virtual void PlayAnim(BodyPart bodyPart, float animTime) = 0;
    virtual void OnAttack() {}
    /// The middle of the attack.
    virtual void OnExecute() {}
    virtual void OnAttackEnd() {}

protected:
    virtual void _OnPutOn(Ref<AssemblerCtrl> /*assemblerCtrl*/, BodyPart /*bodyPart*/) {}

    void PlaySound(std::string_view sound, float volume) const;
    /// These two answer whether the collider was of that kind.
    bool HitRunner(const Collider& other) const;
    bool HitWall(const Collider& other) const;

    Ref<AssemblerCtrl> m_Assembler;
};

}  // namespace ember
