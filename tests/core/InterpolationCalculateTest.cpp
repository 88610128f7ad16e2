/*
 * Compares interpolating functions and curves with values worked out by hand from simple
 * polynomials. Functions map x to y and need distinct xs, while curves run from 0 to 1 and may
 * turn back in x. Points that share an x either fall back to something simpler or throw.
 */
#include "core/InterpolationCalculate.h"
#include "support/WorldTest.h"

namespace ember::InterpolationCalculate {
namespace {

testing::AssertionResult At(Vec2 actual, Vec2 expected) {
    return Near(Vec3(actual, 0), Vec3(expected, 0));
}

TEST(Interpolation, PolynomialsPassThroughTheirPoints) {
    // The points lie on x² + x + 1, which gives 13 at 3; the next set is x³, given out of order.
    EXPECT_FLOAT_EQ(NewtonInterpolation(Points{{0, 1}, {1, 3}, {2, 7}})(3), 13);
    EXPECT_FLOAT_EQ(NewtonInterpolation(Points{{2, 8}, {-1, -1}, {0, 0}, {1, 1}})(3), 27);
    EXPECT_FLOAT_EQ(QuadraticFunction({-1, 1}, {1, 1}, {2, 4})(5), 25);

    const auto moving = std::make_shared<Points>(Points{{0, 0}, {1, 1}});
    const Function line = NewtonInterpolation(moving);
    // The function reads the shared points when called: through {1, 3} the line gives 6 at 2,
    // where a copy taken earlier would give 2.
    moving->back().y = 3;
    EXPECT_FLOAT_EQ(line(2), 6);
}

TEST(Interpolation, SharedXsFallBackOrAreRefused) {
    EXPECT_EQ(DifferenceQuotient({{1, 2}, {1, 5}}), 0);
    // With two points at x 1, the result 3 lies on the line from {1, 2} to {3, 4}; from {1, 0} it
    // would be 2.
    EXPECT_FLOAT_EQ(QuadraticFunction({1, 0}, {1, 2}, {3, 4})(2), 3);
    EXPECT_TRUE(At(QuadraticCurve({1, 1}, {1, 1}, {1, 3}).GetPoint(0.5f), {1, 2}));
    EXPECT_THROW(QuadraticFunction({1, 0}, {1, 2}, {1, 4}), std::invalid_argument);
    EXPECT_THROW(QuadraticCurve({1, 1}, {1, 1}, {1, 1}), std::invalid_argument);
    EXPECT_THROW(QuadraticSplineInterpolation({}), std::invalid_argument);
    EXPECT_THROW(QuadraticCurveInterpolation({}), std::invalid_argument);
}

TEST(Interpolation, TheSplineSortsItsPointsAndBlendsNeighbouringParabolas) {
    const Points cubes{{3, 27}, {0, 0}, {4, 64}, {1, 1}, {2, 8}};
    const Function spline = QuadraticSplineInterpolation(cubes);
    for (const Vec2& point : cubes)
        EXPECT_FLOAT_EQ(spline(point.x), point.y);
    // A quarter of the way from 3x² - 2x to 6x² - 11x + 6.
    EXPECT_FLOAT_EQ(spline(1.25f), 2.1875f + (1.625f - 2.1875f) / 4);
    // A single point fixes no parabola, and the function then returns x itself, not 9.
    EXPECT_EQ(QuadraticSplineInterpolation({{3, 9}})(5), 5);
}

TEST(Interpolation, CurvesRunFromTheirFirstPointToTheirLast) {
    // Parameter 2 is past the end and gives the last point.
    EXPECT_TRUE(At(LineCurve({0, 0}, {2, 4}).GetPoint(2), {2, 4}));
    EXPECT_TRUE(At(RotatePoint({0, -1}, {0, 0}, kUp, kPi / 2), {1, 0}));

    const Curve sideways = QuadraticCurve({0, -1}, {-1, 0}, {0, 1});
    EXPECT_TRUE(At(sideways.GetPoint(0), {0, -1}));
    // The parabola is x = y² - 1. A quarter of the way y is -0.5, so x is 0.25 - 1 = -0.75.
    EXPECT_TRUE(At(sideways.GetPoint(0.25f), {-0.75f, -0.5f}));
    EXPECT_TRUE(At(sideways.GetPoint(1), {0, 1}));

    const Points zigzag{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};
    const Curve curve = QuadraticCurveInterpolation(zigzag);
    for (const Vec2& point : zigzag)
        EXPECT_TRUE(At(curve.GetPoint(point.x / 4), point));
    // Blends 2x - x², which gives 0.9375, with (x - 2)², which gives 0.5625, a quarter of the way
    // between points 1 and 2.
    EXPECT_TRUE(At(curve.GetPoint(1.25f / 4), {1.25f, 0.9375f + (0.5625f - 0.9375f) / 4}));
    // Steps back count as length too: 3 + 2 = 5. The bounds -5 and 9 reach past the list and add
    // nothing.
    EXPECT_EQ(CalculateSubLineXLength({{0, 0}, {3, 0}, {1, 0}}, -5, 9), 5);
}

}  // namespace
}  // namespace ember::InterpolationCalculate
