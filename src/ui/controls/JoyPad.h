#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Image;

/// The floating joystick: its picture and its callbacks. A JoyPadEvent below it reads the finger.
class JoyPad : public Component {
public:
    using Callback = std::function<void(Vec2)>;

    /// Real seconds after the press from which a still finger counts as staying.
    static constexpr float stayJudgeTime = 0.15f;

    Ref<Transform> joinPadView;
    Ref<Image> ball;
    Vec3 initPos{-768, -342, 0};  ///< Where the view rests.
    Callback onMove;
    Callback onStay;
    Callback onStop;
    /// True: onMove gets the finger's movement since the last frame, in reference pixels.
    /// False: it gets the offset from the press, zero or 0.2 to 1 long.
    bool relativeMode = false;
    /// True: the pointer is polled, and the view shows for a still finger. False: pointer events, and it shows at once.
    bool stayStopMode = false;

    static void Describe(Fields<JoyPad>& fields);

    void SetBallOffset(Vec2 offset);
    void OnPointerDown();
    void OnPointerStay(Vec2 offset);
    void OnPointerUp(Vec2 position);

    void ResetPosition();
    void ShowView();
    void HideView();
    /// In the view's parent.
    void SetPosition(Vec2 position);
    /// In world space.
    void SetPosition(Vec3 position);
    /// A second finger that is lifted inside this screen rectangle does not release the stick.
    void SetAvoidCheckRange(float minX, float maxX, float minY, float maxY);

private:
    float m_ButtonDownTime = 0;
};

}  // namespace ember
