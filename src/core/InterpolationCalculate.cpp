/*
 * Builds functions of x and parametric curves through given points, handing each back as a
 * callable that keeps the points it needs. The interpolators check their list when built but fit
 * the parabolas when called, so three neighbours sharing one x throw only at that call. Three
 * points give one parabola through Newton's divided differences; longer lists blend the parabolas
 * of overlapping triples. QuadraticCurve fits the same parabola in a turned plane and turns the
 * result back, which lets an arc run in any direction.
 */
#include "core/InterpolationCalculate.h"

#include <algorithm>
#include <stdexcept>

namespace ember::InterpolationCalculate {
namespace {

/// Points whose squared distance is below this are one point.
constexpr float kSamePoint = 1e-10f;
constexpr float kStraightDown = 1.5f * kPi;

void Require(bool valid) {
    if (!valid)
        throw std::invalid_argument("点输入不合法！");
}

int Count(const Points& points) {
    return static_cast<int>(points.size());
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

/// Item i is the divided difference of points 0 to i.
std::vector<float> DividedDifferences(const Points& points) {
    std::vector<float> differences;
    for (const Vec2& point : points)
        differences.push_back(point.y);
    for (int order = 1; order < Count(points); ++order) {
        // Runs from the back because the list is updated in place: differences[last - 1] must
        // still hold the previous order when it is read. For (0,0), (1,1), (2,4) the list goes
        // from 0, 1, 4 to 0, 1, 3 and then 0, 1, 1.
        for (int last = Count(points) - 1; last >= order; --last) {
            const float width = points[last - order].x - points[last].x;
            differences[last] = width == 0 ? 0 : (differences[last - 1] - differences[last]) / width;
        }
    }
    return differences;
}

/// The first of the three points around the step that begins at this index.
int TripleAround(const Points& points, int step) {
    // Needs at least three points, since clamp requires an upper bound not below the lower one.
    // With five points, steps 0 to 4 give 0, 0, 1, 2, 2.
    return std::clamp(step - 1, 0, Count(points) - 3);
}

float SplineAt(const Points& sorted, float x) {
    const int count = Count(sorted);
    const int reached = static_cast<int>(std::ranges::count_if(sorted, [x](Vec2 point) { return point.x <= x; }));
    const int step = (reached > 0 ? reached : count) - 1;
    const auto parabola = [&](int i) { return QuadraticFunction(sorted[i], sorted[i + 1], sorted[i + 2])(x); };

    const float first = parabola(TripleAround(sorted, step));
    if (step + 2 >= count)
        return first;
    // The weight grows from 0 to 1 across the step, and the next step starts on this step's second
    // parabola, so slopes meet at the points as well as values. The point after step lies beyond
    // x, which keeps the divisor above zero.
    return Lerp(first, parabola(step), (x - sorted[step].x) / (sorted[step + 1].x - sorted[step].x));
}

Vec2 ArcsAt(const Points& points, float t) {
    const int count = Count(points);
    const auto length = [&](int from, int to) { return CalculateSubLineXLength(points, from, to); };
    const float travelled = t * length(0, count - 1);
    // Turns the whole distance into the arc's own t. For x values 0, 2, 3, 7 and t = 0.4,
    // travelled is 2.8: arc 0 is read at 2.8 / 3 and arc 1 at 0.8 / 5, then blended with weight
    // 0.8.
    const auto arc = [&](int i) {
        const Curve curve = QuadraticCurve(points[i], points[i + 1], points[i + 2]);
        return curve.GetPoint((travelled - length(0, i)) / length(i, i + 2));
    };

    int step = 0;
    // Steps with no width along x are passed over here, so the divisor of the blend below cannot
    // be zero.
    while (step + 1 < count && travelled >= length(0, step + 1))
        ++step;
    const Vec2 first = arc(TripleAround(points, step));
    if (step < 1 || step + 2 >= count)
        return first;
    const float passed = length(0, step);
    return LerpUnclamped(first, arc(step), (travelled - passed) / (length(0, step + 1) - passed));
}

}  // namespace

float DifferenceQuotient(const Points& points) {
    return points.empty() ? 0 : DividedDifferences(points).back();
}

Function NewtonInterpolation(Points points) {
    return NewtonInterpolation(std::make_shared<const Points>(std::move(points)));
}

Function NewtonInterpolation(std::shared_ptr<const Points> points) {
    Require(points && !points->empty());
    return [points = std::move(points)](float x) {
        // Worked out afresh at each call, because the owner of the shared list may have changed
        // it. A list emptied since the build gives 0.
        const std::vector<float> differences = DividedDifferences(*points);
        float sum = 0;
        float product = 1;
        for (int i = 0; i < Count(*points); ++i) {
            sum += differences[i] * product;
            product *= x - (*points)[i].x;
        }
        return sum;
    };
}

Function QuadraticSplineInterpolation(Points points) {
    Require(!points.empty());
    std::ranges::stable_sort(points, {}, [](Vec2 point) { return point.x; });
    if (points.size() == 1)
        return [](float x) { return x; };
    if (points.size() == 2)
        return LineFunction(points[0], points[1]);
    return [points = std::move(points)](float x) { return SplineAt(points, x); };
}

Function LineFunction(Vec2 p0, Vec2 p1) {
    const float slope = (p1.y - p0.y) / (p1.x - p0.x);
    return [p0, slope](float x) { return p0.y - p0.x * slope + slope * x; };
}

Function QuadraticFunction(Vec2 p0, Vec2 p1, Vec2 p2) {
    Require(p0.x != p1.x || p1.x != p2.x);
    // Two points above each other cannot lie on one parabola over x, so a pair with different x
    // decides. (0,0), (0,5), (2,1) gives the line from (0,5) to (2,1).
    if (p0.x == p1.x || p0.x == p2.x)
        return LineFunction(p1, p2);
    if (p1.x == p2.x)
        return LineFunction(p0, p1);
    return NewtonInterpolation(Points{p0, p1, p2});
}

Curve QuadraticCurveInterpolation(Points points) {
    Require(!points.empty());
    if (points.size() == 1)
        return Curve([only = points[0]](float) { return only; });
    if (points.size() == 2)
        return LineCurve(points[0], points[1]);
    return Curve([points = std::move(points)](float t) { return ArcsAt(points, t); });
}

Curve LineCurve(Vec2 p0, Vec2 p1) {
    return Curve([p0, p1](float t) { return Lerp(p0, p1, t); });
}

Curve QuadraticCurve(Vec2 p0, Vec2 p1, Vec2 p2) {
    const bool apexAtStart = LengthSquared(p0 - p1) < kSamePoint;
    const bool closed = LengthSquared(p0 - p2) < kSamePoint;
    Require(!apexAtStart || !closed);
    // With p0 on p1 the line runs to p2; with p0 on p2 it runs from p0 out to p1 and does not come
    // back.
    if (apexAtStart || closed)
        return LineCurve(p0, apexAtStart ? p2 : p1);

    // Turned so that the bisector of its two arms points straight down, the arc is a parabola over x.
    const float turn = kStraightDown - (AngleOf(p0 - p1) + AngleOf(p2 - p1)) / 2;
    // Both ends turn about p1, which therefore stays in place and enters the parabola as it is.
    const Vec2 from = RotatePoint(p0, p1, kForward, turn);
    const Vec2 to = RotatePoint(p2, p1, kForward, turn);
    const Curve upright([from, to, parabola = QuadraticFunction(from, p1, to)](float t) {
        const float x = LerpUnclamped(from.x, to.x, t);
        return Vec2(x, parabola(x));
    });

    Curve arc = CurveRotate(upright, p1, kForward, -turn);
    // CurveRotate returns a new Curve without end points, so they are set last, from the exact
    // input.
    arc.beginPoint = p0;
    arc.endPoint = p2;
    return arc;
}

float CalculateLineXLength(const Points& points) {
    return CalculateSubLineXLength(points, 0, Count(points) - 1);
}

float CalculateSubLineXLength(const Points& points, int fromIndex, int toIndex) {
    float length = 0;
    // Steps back count too: x values 0, 2, 1 give 3. Bounds are cut to the list, and an empty or
    // reversed range gives 0.
    for (int i = std::max(fromIndex, 0); i < std::min(toIndex, Count(points) - 1); ++i)
        length += std::abs(points[i + 1].x - points[i].x);
    return length;
}

Vec2 RotatePoint(Vec2 src, Vec2 origin, const Vec3& /*axis*/, float radian) {
    // A src equal to origin has no direction, but its distance of 0 makes the angle irrelevant.
    const float angle = AngleOf(src - origin) + radian;
    return origin + Distance(src, origin) * Vec2(std::cos(angle), std::sin(angle));
}

Curve CurveRotate(Curve curve, Vec2 origin, const Vec3& axis, float radian) {
    return Curve([curve = std::move(curve), origin, axis, radian](float t) {
        return RotatePoint(curve.GetPoint(t), origin, axis, radian);
    });
}

}  // namespace ember::InterpolationCalculate
