#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <memory>
#include <vector>

/// Functions and curves through points of the plane. Angles are radians.
/// Points that define no answer throw std::invalid_argument.
namespace ember::InterpolationCalculate {

using Points = std::vector<Vec2>;
using Function = std::function<float(float)>;

/// A parametric curve, drawn as t goes from 0 to 1.
struct Curve {
    Curve() = default;
    explicit Curve(std::function<Vec2(float)> function) : func(std::move(function)) {}

    Vec2 GetPoint(float t) const { return func ? func(t) : Vec2(0); }

    Vec2 beginPoint;  ///< Only QuadraticCurve sets these two.
    Vec2 endPoint;
    std::function<Vec2(float)> func;
};

/// The divided difference; 0 where it would divide by zero.
float DifferenceQuotient(const Points& points);
/// The polynomial through the points.
Function NewtonInterpolation(Points points);
/// The same for points that go on changing: they are read at every call.
Function NewtonInterpolation(std::shared_ptr<const Points> points);
/// Parabolas through each three neighbours, blended into each other.
Function QuadraticSplineInterpolation(Points points);
Function LineFunction(Vec2 p0, Vec2 p1);
/// A line when two of the points share an x.
Function QuadraticFunction(Vec2 p0, Vec2 p1, Vec2 p2);

/// Blended arcs through the points in their order; t measures the distance travelled along x.
Curve QuadraticCurveInterpolation(Points points);
Curve LineCurve(Vec2 p0, Vec2 p1);
/// An arc from p0 to p2 with its apex at p1.
Curve QuadraticCurve(Vec2 p0, Vec2 p1, Vec2 p2);

/// The distance travelled along x from point to point.
float CalculateLineXLength(const Points& points);
float CalculateSubLineXLength(const Points& points, int fromIndex, int toIndex);

/// These two turn counter-clockwise in the plane, whatever the axis.
Vec2 RotatePoint(Vec2 src, Vec2 origin, const Vec3& axis, float radian);
Curve CurveRotate(Curve curve, Vec2 origin, const Vec3& axis, float radian);

}  // namespace ember::InterpolationCalculate
