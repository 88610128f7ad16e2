#pragma once

#include "platform/input/InputFeed.h"

#include <string_view>

namespace ember {

/// Works the current world through real input. Each operation runs frames until it has taken effect. Positions are
/// screen pixels from the bottom left. An event system is added when none runs.
class Finger {
public:
    explicit Finger(InputFeed::PointerId pointer = InputFeed::kMouse) : m_Pointer(pointer) {}

    void Press(Vec2 position);
    void MoveTo(Vec2 position, int frames = 1);
    void Release();

    void Tap(Vec2 position);
    /// Taps the visible widget of that name. The test fails when there is none, or another would take the tap.
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// The middle of the visible widget of that name. Throws when there is none.
    static Vec2 CenterOf(std::string_view name);

private:
    InputFeed::PointerId m_Pointer;
    Vec2 m_Position;
};

}  // namespace ember
