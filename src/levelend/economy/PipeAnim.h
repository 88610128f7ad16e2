#pragma once

#include "platform/scene/Component.h"

namespace ember {

class QTransformAnim;

/// A pipe of two joints that swings over to a smelter and back. The markers give each joint's local rotations.
class PipeAnim : public Component {
public:
    Ref<Transform> rotateTrans1;
    Ref<Transform> rotateTrans1OnRot;
    Ref<Transform> rotateTrans1OffRot;
    Ref<Transform> rotateTrans2;
    Ref<Transform> rotateTrans2OnRot;
    Ref<Transform> rotateTrans2OffRot;

    static void Describe(Fields<PipeAnim>& fields);

    bool isOn() const { return m_IsOn; }
    QTransformAnim& TransformAnim();
    void ConnectToSmelterAnim(Action onEnd);
    void CloseConnectAnim(Action onEnd);

private:
    void OnStart() override;
    void Swing(const Transform& first, const Transform& second, float timeEach, Action onEnd);

    bool m_IsOn = false;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
