#pragma once

#include "platform/scene/Component.h"
#include "shell/ConstantData.h"

namespace ember {

class AssemblerCtrl;
class PartAnim;

/// The root of an item's model, or of a giant's bare head or limb. It relays the giant's attack to the part
/// animation beside it, then to its hooks.
class PartObj : public Component {
public:
    BodyPart bodyPart = BodyPart::Head;
    int itemId = 0;        ///< 0 for a bare model.
    bool skin = false;     ///< A body or legs item that hangs on no slot.
    Ref<Transform> model;  ///< It is moved to the attach point of the body part, where there is one.

    Ref<Transform> headPos;
    Ref<Transform> bodyPos;  ///< Without it, the body wears a mirrored pair.
    Ref<Transform> leftBodyPos;
    Ref<Transform> rightBodyPos;
    Ref<Transform> leftArmPos;
    Ref<Transform> rightArmPos;
    Ref<Transform> leftLegPos;
    Ref<Transform> rightLegPos;
    Ref<Transform> legsPos;             ///< Without it, each leg wears a copy.
    Ref<Transform> headPosInHomeScene;  ///< These three come first on any model but a player's.
    Ref<Transform> leftArmPosInHomeScene;
    Ref<Transform> rightArmPosInHomeScene;

    bool isDefaultPart = false;
    bool hideDefaultModel = true;
    bool hapticOnAttack = true;

    std::function<void(BodyPart)> onPutOn;
    Action onPutOff;
    Action onAttack;
    Action onExecute;
    Action onAttackEnd;
    std::function<void(float)> onAnim;

    static void Describe(Fields<PartObj>& fields);

    Ref<PartAnim> partAnim() const { return m_PartAnim; }
    Ref<Collider> col() const { return m_Collider; }

    /// `right` is true for the second copy of a pair.
    void Init(BodyPart toSetPart, const AssemblerCtrl& assembler, bool right);
    void PlayAnim(BodyPart part, float animTime);
    void OnPutOn(Ref<AssemblerCtrl> assembler, BodyPart part);
    void OnPutOff();
    void OnAttack();
    void OnExecute();
    void OnAttackEnd();

private:
    void OnCreate() override;
    Ref<Transform> AttachPoint(BodyPart part, bool onPlayer, bool right) const;

    Ref<PartAnim> m_PartAnim;
    Ref<Collider> m_Collider;
};

/// Makes the second copy of a mirrored pair follow the first, on which it stands, and go with it.
class SyncObject : public Component {
public:
    Ref<PartObj> other;

    void Init(Ref<PartObj> _this, Ref<PartObj> _other);
    void OnPutOn(BodyPart bodyPart);
    void OnPutOff();
    void OnAttack();
    void OnAttackEnd();
    void OnPlayAnim(float animTime);

private:
    void OnStart() override;
    void OnRemove() override;

    Ref<PartObj> m_Part;
};

/// A heavy pulse, whatever the vibration setting, when this stands on the level's own player.
void PulseIfOnLocalPlayer(const Component& source);

}  // namespace ember
