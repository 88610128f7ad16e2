#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

class JoyPad;

/// The touch area of a joystick. It reads nothing while the finger is also over another widget that takes touches.
class JoyPadEvent : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static constexpr int noPointerId = -100;
    // Offsets are reference pixels in every mode, so that the stick feels the same on any screen.
    static constexpr float limitMin = 20;   ///< The dead zone.
    static constexpr float limitMax = 100;  ///< The reach of the ball.

    Ref<JoyPad> joyPad;

    static void Describe(Fields<JoyPadEvent>& fields);

    /// From the last position given in relative mode, and otherwise from the press.
    Vec2 GetOffset(Vec2 position);
    bool CheckInAvoidRange(Vec2 touchPosition) const;
    void SetAvoidCheckRange(float minX, float maxX, float minY, float maxY);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDeactivate() override;

    bool IsOverOtherUI();
    /// Lets a finger that is held through a change of mode steer on from where it is.
    void AdoptPolledPress();
    void CentreOnPointer();
    void PollPointer();
    void PollRelease();
    void Release(Vec2 position);

    int m_PointerId = noPointerId;
    Vec2 m_StartPos;
    Vec2 m_OldPos;
    bool m_HasGetRelativeOffset = false;
    bool m_HasPointerDown = false;  ///< As polled.
    int m_LastDragFrame = -1;
    float m_AvoidCheckRangeMinX = 0;
    float m_AvoidCheckRangeMaxX = 0;
    float m_AvoidCheckRangeMinY = 0;
    float m_AvoidCheckRangeMaxY = 0;
    std::vector<Ref<SceneObject>> results;
};

}  // namespace ember
