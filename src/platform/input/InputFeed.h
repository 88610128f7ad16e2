#pragma once

#include "platform/input/Key.h"
#include "platform/math/Math.h"

#include <cstdint>

/// Where a window or a script puts raw input. It takes effect, in order, when the next frame begins. What would hide
/// an earlier event of the same frame waits for the frame after, so that even the shortest tap is held for one frame.
namespace ember::InputFeed {

/// Any number that tells the fingers on the screen apart.
using PointerId = std::int64_t;
/// The mouse and its left button.
inline constexpr PointerId kMouse = -1;

/// Positions are screen pixels from the bottom left.
void PointerDown(Vec2 position, PointerId pointer = kMouse);
/// The mouse may also move while it is not down.
void PointerMove(Vec2 position, PointerId pointer = kMouse);
void PointerUp(Vec2 position, PointerId pointer = kMouse);
void RightButton(bool down);
void KeyDown(Key key);
void KeyUp(Key key);
/// Lets go of everything, with no click; for when the window loses the focus.
void CancelAll();

}  // namespace ember::InputFeed
