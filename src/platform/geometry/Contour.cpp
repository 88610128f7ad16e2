#include "platform/geometry/Contour.h"

#include <numeric>

namespace ember {
namespace {

/// Twice the area of the triangle, signed as SignedArea is.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 OnCircle(float turns, float radius) {
    return Vec2(-std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)) * radius;
}

}  // namespace

float SignedArea(const Contour& contour) {
    float area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i)
        area += Turn({}, contour[i], contour[(i + 1) % contour.size()]);
    return area / 2;
}

std::vector<std::array<std::size_t, 3>> FillContour(const Contour& contour) {
    constexpr float kFlat = 1e-9f;
    std::vector<std::size_t> left(contour.size());
    std::iota(left.begin(), left.end(), 0);

    const auto corner = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t i) {
        const auto indices = corner(i);
        const Vec2 &a = contour[indices[0]], &b = contour[indices[1]], &c = contour[indices[2]];
        return Turn(a, b, c) > kFlat && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec2& p = contour[other];
                   return p != a && p != b && p != c &&
                          std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) > -kFlat;
               });
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    while (left.size() >= 3) {
        // Where rounding leaves no ear, the last corner goes: the surface stays closed.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        triangles.push_back(corner(ear));
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
    return triangles;
}

Contour StarContour(int points, float outerRadius, float innerRadius) {
    Contour contour;
    for (int i = 0; i < 2 * points; ++i)
        contour.push_back(OnCircle(float(i) / float(2 * points), i % 2 == 0 ? outerRadius : innerRadius));
    return contour;
}

Contour GearContour(int teeth, float outerRadius, float innerRadius) {
    // Each is a share of the way from one tooth to the next, and a radius.
    const Vec2 tooth[] = {{-0.32f, innerRadius}, {-0.17f, outerRadius}, {0.17f, outerRadius}, {0.32f, innerRadius}};
    Contour contour;
    for (int i = 0; i < teeth; ++i) {
        for (const Vec2& corner : tooth)
            contour.push_back(OnCircle((float(i) + corner.x) / float(teeth), corner.y));
    }
    return contour;
}

}  // namespace ember
