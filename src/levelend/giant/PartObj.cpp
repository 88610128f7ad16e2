/*
 * Represents one wearable item: it hangs the item's model on the right marker and passes the
 * events of its life on. Each event goes first to the PartAnim on the same object, if there is
 * one, and then to a callback that others may set. SyncObject uses those callbacks to make a
 * second item follow the first when it is put on, taken off, shown or used to attack. It also owns
 * that second item and destroys it when it is removed itself.
 */
#include "levelend/giant/PartObj.h"

#include "level/player/Player.h"
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/PartAnim.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"

namespace ember {

// Does nothing when the source has no player above it or when that player is not the local one.
void PulseIfOnLocalPlayer(const Component& source) {
    const Ref<Player> player = source.GetInParents<Player>();
    if (player && player->isLocalPlayer())
        Haptics::Play(Haptics::Pulse::Heavy);
}

void PartObj::Describe(Fields<PartObj>& fields) {
    fields.Add("bodyPart", &PartObj::bodyPart);
    fields.Add("itemId", &PartObj::itemId);
    fields.Add("skin", &PartObj::skin);
    fields.Add("model", &PartObj::model);
    fields.Add("headPos", &PartObj::headPos);
    fields.Add("bodyPos", &PartObj::bodyPos);
    fields.Add("leftBodyPos", &PartObj::leftBodyPos);
    fields.Add("rightBodyPos", &PartObj::rightBodyPos);
    fields.Add("leftArmPos", &PartObj::leftArmPos);
    fields.Add("rightArmPos", &PartObj::rightArmPos);
    fields.Add("leftLegPos", &PartObj::leftLegPos);
    fields.Add("rightLegPos", &PartObj::rightLegPos);
    fields.Add("legsPos", &PartObj::legsPos);
    fields.Add("headPosInHomeScene", &PartObj::headPosInHomeScene);
    fields.Add("leftArmPosInHomeScene", &PartObj::leftArmPosInHomeScene);
    fields.Add("rightArmPosInHomeScene", &PartObj::rightArmPosInHomeScene);
    fields.Add("isDefaultPart", &PartObj::isDefaultPart);
    fields.Add("hideDefaultModel", &PartObj::hideDefaultModel);
    fields.Add("hapticOnAttack", &PartObj::hapticOnAttack);
}
REGISTER_COMPONENT(PartObj);

void PartObj::OnCreate() {
    m_PartAnim = Get<PartAnim>();
    m_Collider = Get<Collider>();
}

// Whether the wearer is a player is read from the assembler's parents, so the assembler must
// already be in its place in the scene. Without a marker for the part, the model is shown where it
// is.
void PartObj::Init(BodyPart toSetPart, const AssemblerCtrl& assembler, bool right) {
    SetActive(model, true);
    if (const Ref<Transform> point = AttachPoint(toSetPart, bool(assembler.GetInParents<Player>()), right)) {
        model->SetParent(point, Keep::Local);
        // Clears offset, rotation and scale, so the marker alone decides how the model sits.
        model->SetLocalPose(Vec3(0), {}, Vec3(1));
    }
}

// The home markers are used only when they are set and the wearer is not under a player. For body
// and legs, a single central marker wins over the side ones, so `right` matters only when it is
// unset; head and arms ignore it.
Ref<Transform> PartObj::AttachPoint(BodyPart part, bool onPlayer, bool right) const {
    const auto pick = [onPlayer](Ref<Transform> plain, Ref<Transform> home) {
        return home && !onPlayer ? home : plain;
    };
    switch (part) {
    case BodyPart::Head: return pick(headPos, headPosInHomeScene);
    case BodyPart::LeftArm: return pick(leftArmPos, leftArmPosInHomeScene);
    case BodyPart::RightArm: return pick(rightArmPos, rightArmPosInHomeScene);
    case BodyPart::Body: return bodyPos ? bodyPos : right ? leftBodyPos : rightBodyPos;
    case BodyPart::Legs: return legsPos ? legsPos : right ? rightLegPos : leftLegPos;
    }
    return {};
}

void PartObj::PlayAnim(BodyPart part, float animTime) {
    if (m_PartAnim)
        m_PartAnim->PlayAnim(part, animTime);
    Call(onAnim, animTime);
}

void PartObj::OnPutOn(Ref<AssemblerCtrl> assembler, BodyPart part) {
    if (m_PartAnim)
        m_PartAnim->OnPutOn(assembler, part);
    Call(onPutOn, part);
}

void PartObj::OnPutOff() {
    if (m_PartAnim)
        m_PartAnim->OnPutOff(bodyPart);
    Call(onPutOff);
}

void PartObj::OnAttack() {
    if (m_PartAnim)
        m_PartAnim->OnAttack();
    // The callback comes after the item's own attack, so a following item starts second. The pulse
    // does not depend on either of them.
    Call(onAttack);
    if (hapticOnAttack)
        PulseIfOnLocalPlayer(*this);
}

void PartObj::OnExecute() {
    if (m_PartAnim)
        m_PartAnim->OnExecute();
    Call(onExecute);
}

void PartObj::OnAttackEnd() {
    if (m_PartAnim)
        m_PartAnim->OnAttackEnd();
    Call(onAttackEnd);
}

REGISTER_COMPONENT(SyncObject);

// The second item is stored even when _this is empty: nothing is forwarded then, but it is still
// destroyed with this object. Setting the callbacks replaces any that the part had.
void SyncObject::Init(Ref<PartObj> _this, Ref<PartObj> _other) {
    other = _other;
    m_Part = _this;
    if (!m_Part)
        return;
    m_Part->onPutOn = Bind(&SyncObject::OnPutOn);
    m_Part->onPutOff = Bind(&SyncObject::OnPutOff);
    m_Part->onAttack = Bind(&SyncObject::OnAttack);
    m_Part->onAttackEnd = Bind(&SyncObject::OnAttackEnd);
    m_Part->onAnim = Bind(&SyncObject::OnPlayAnim);
}

// Replaces what Init stored with the part on this very object, so Init should be given that same
// part.
void SyncObject::OnStart() {
    m_Part = Get<PartObj>();
}

void SyncObject::OnRemove() {
    // The member is emptied before the object is destroyed, so a call that arrives during the
    // destruction finds nothing to forward to.
    if (other)
        Destroy(std::exchange(other, {})->object());
}

void SyncObject::OnPutOn(BodyPart bodyPart) {
    // The second item is given the assembler found above this object, so this one must be attached
    // beneath it before it is put on.
    if (other)
        other->OnPutOn(GetInParents<AssemblerCtrl>(), bodyPart);
}

void SyncObject::OnPutOff() {
    if (other)
        other->OnPutOff();
}

void SyncObject::OnAttack() {
    if (other)
        other->OnAttack();
}

void SyncObject::OnAttackEnd() {
    if (other)
        other->OnAttackEnd();
}

void SyncObject::OnPlayAnim(float animTime) {
    // The callback carries only the time, so the body part is taken from the first item. The
    // second one thus shows itself as if worn on the same part.
    if (other)
        other->PlayAnim(m_Part->bodyPart, animTime);
}

}  // namespace ember
