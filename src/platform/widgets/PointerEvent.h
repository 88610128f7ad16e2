#pragma once

#include "platform/scene/SceneObject.h"

namespace ember {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;  ///< The finger's id; a mouse alone is 0.
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// A component takes pointer events by deriving from the interfaces below. A press goes to the nearest object, at or
/// above the touched graphic, that handles downs, ups or clicks; its drags go to the nearest that handles drags.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// False lets the events pass, as if this handler were not there.
    virtual bool takesTouches() const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Comes wherever the finger is lifted, or earlier when another object takes the press over as a drag.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Comes after the up, when the finger is lifted over the object that it pressed.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins once the finger has moved a little. OnDrag comes in every frame in which it moves.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace ember
