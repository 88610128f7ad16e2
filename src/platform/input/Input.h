#pragma once

#include "platform/input/Key.h"
#include "platform/math/Math.h"

#include <span>

namespace ember {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when it went down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  ///< Since the last frame.

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are screen pixels from the bottom left.
/// The mouse with its left button held is a finger; and fingers 0 and 1 are mouse buttons 0 and 1.
namespace Input {

/// In order of finger id. A touch is still listed in the frame in which it is lifted.
std::span<const Touch> touches();
int touchCount();

/// Where the mouse or finger 0 is, or last was.
Vec2 mousePosition();
/// Button 0 is the left one, 1 the right one.
bool MouseHeld(int button = 0);
bool MousePressed(int button = 0);
bool MouseReleased(int button = 0);

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

/// "Horizontal" and "Vertical" ease between -1 and 1 with the arrows or W, A, S and D. "Mouse X" and "Mouse Y" are
/// a tenth of the pixels moved in this frame. Any other name throws.
float Axis(std::string_view name);

}  // namespace Input
}  // namespace ember
