/*
 * Swings a pipe's two joints, one after the other, between the off and on rotations that marker
 * transforms supply. Both directions go through Swing, which passes onEnd to the second joint's
 * rotation.
 */
#include "levelend/economy/PipeAnim.h"

#include "platform/content/Fields.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

// Seconds for each joint.
constexpr float kConnectTime = 0.4f;
constexpr float kCloseTime = 0.3f;

}  // namespace

void PipeAnim::Describe(Fields<PipeAnim>& fields) {
    fields.Require("rotateTrans1", &PipeAnim::rotateTrans1);
    fields.Require("rotateTrans1OnRot", &PipeAnim::rotateTrans1OnRot);
    fields.Require("rotateTrans1OffRot", &PipeAnim::rotateTrans1OffRot);
    fields.Require("rotateTrans2", &PipeAnim::rotateTrans2);
    fields.Require("rotateTrans2OnRot", &PipeAnim::rotateTrans2OnRot);
    fields.Require("rotateTrans2OffRot", &PipeAnim::rotateTrans2OffRot);
}
REGISTER_COMPONENT(PipeAnim);

void PipeAnim::OnStart() {
    rotateTrans1->setLocalRotation(rotateTrans1OffRot->localRotation());
    rotateTrans2->setLocalRotation(rotateTrans2OffRot->localRotation());
    m_IsOn = false;
}

QTransformAnim& PipeAnim::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

void PipeAnim::ConnectToSmelterAnim(Action onEnd) {
    // The flag tells where the pipe is headed, as it changes when the swing starts and not when it
    // ends.
    m_IsOn = true;
    Swing(*rotateTrans1OnRot, *rotateTrans2OnRot, kConnectTime, std::move(onEnd));
}

void PipeAnim::CloseConnectAnim(Action onEnd) {
    m_IsOn = false;
    Swing(*rotateTrans1OffRot, *rotateTrans2OffRot, kCloseTime, std::move(onEnd));
}

void PipeAnim::Swing(const Transform& first, const Transform& second, float timeEach, Action onEnd) {
    // The second joint's turn is the end action of the first, so connecting takes 0.4 + 0.4 = 0.8
    // seconds and closing 0.3 + 0.3 = 0.6. Its target rotation is captured by value, and so is
    // fixed when the swing starts.
    const auto swingSecond = Bind([this, rotation = second.localRotation(), timeEach, onEnd] {
        TransformAnim().RotateTo(rotateTrans2, rotation, timeEach, onEnd, true);
    });
    TransformAnim().RotateTo(rotateTrans1, first.localRotation(), timeEach, swingSecond, true);
}

}  // namespace ember
