#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// A button that answers a tap, and not a hold.
class BattleAttackBtn : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float stayJudgeTime = 0.15f;  ///< Real seconds from which a press is a hold.
    Action onClick;

    static void Describe(Fields<BattleAttackBtn>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void InvokeOnClick() { Call(onClick); }

    float m_ButtonDownTime = 0;
};

}  // namespace ember
