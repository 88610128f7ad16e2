#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// A touch area that follows one finger and passes its screen positions on.
class UITouchObject : public Component,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerClickHandler,
                      public IPointerUpHandler {
public:
    using Callback = std::function<void(Vec2)>;

    static constexpr int NoPointerId = -100;

    Callback m_OnPointerClick;  ///< Of any finger.

    /// onPointerDown comes in every frame in which the screen is touched anywhere, with the place of the last press.
    void AddListener(Callback onPointerDownBegin, Callback onPointerDown, Callback onDrag, Callback onPointerUp);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { Call(m_OnPointerClick, event.position); }

private:
    void OnFrame() override;

    Callback m_OnPointerDownBegin;
    Callback m_OnPointerDown;
    Callback m_OnDrag;
    Callback m_OnPointerUp;
    Vec2 m_PointerDownPosition;
    int m_PointerId = NoPointerId;
};

}  // namespace ember
