#pragma once

#include "platform/math/Math.h"

#include <array>
#include <vector>

namespace ember {

/// A polygon that does not cross itself.
using Contour = std::vector<Vec2>;

/// Positive when the contour runs from x toward y.
float SignedArea(const Contour& contour);
/// Fills a contour of positive area. Every corner is used, so the triangles meet whatever joins its edges.
std::vector<std::array<std::size_t, 3>> FillContour(const Contour& contour);

/// The first point is straight up.
Contour StarContour(int points, float outerRadius, float innerRadius);
Contour GearContour(int teeth, float outerRadius, float innerRadius);

/// A curve through the points, with `steps` straight pieces from each to the next.
template <class Point>
std::vector<Point> SmoothPath(const std::vector<Point>& points, int steps, bool closed) {
    const int count = int(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> path;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed)
        path.push_back(points.back());
    return path;
}

}  // namespace ember
