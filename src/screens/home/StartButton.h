#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// The area behind the home screen's buttons. A swipe on it starts the run; a tap does not.
class StartButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr int NotPointerDownFingerId = -100;

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

private:
    void OnStart() override;
    void OnFrame() override;
    /// A hidden area never hears the release.
    void OnDeactivate() override { m_PointerDownFinger = NotPointerDownFingerId; }
    void StartIfSwipedTo(Vec2 position);

    Action m_OnTouch;
    int m_PointerDownFinger = NotPointerDownFingerId;
    Vec3 m_PointerDownPos{0};
};

}  // namespace ember
