#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// The area behind the home screen's buttons. Once it has been touched, the run starts as soon as the pointer is a
/// little away from that spot, whether or not the finger was lifted in between.
class StartButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr int NotPointerDownFingerId = -100;

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& /*eventData*/) override {}

private:
    void OnStart() override;
    void OnFrame() override;

    Action m_OnTouch;
    int m_PointerDownFinger = NotPointerDownFingerId;
    Vec3 m_PointerDownPos{0};
};

}  // namespace ember
