#pragma once

#include "platform/math/Math.h"

namespace ember {

class Node;
struct ReadScope;

/// Distances inward from the four edges. Content writes one number, [sides, top and bottom], or all four.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 low() const { return {left, bottom}; }
    Vec2 high() const { return {right, top}; }
    void Read(const Node& node, const ReadScope& scope);
};

/// An upright rectangle; y is up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Inset(const Insets& by) const { return {min + by.low(), max - by.high()}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};

/// A point of a rectangle as fractions of its size. Content writes [x, y], or a name such as `center` or `topLeft`.
struct Alignment {
    Vec2 fraction{0.5f};

    void Read(const Node& node, const ReadScope& scope);
};

/// The part of its parent that a rectangle is tied to, as fractions. Where min and max differ, it stretches.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    void Read(const Node& node, const ReadScope& scope);
};

}  // namespace ember
