/*
 * Builds curves from keys and reads them as cubic Hermite pieces, each shaped by the values and
 * slopes of the two keys around the time asked for.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace ember {
namespace {

// Two keys at one time count as flat, which avoids a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    const float slope = Slope({time0, value0}, {time1, value1});
    return Curve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    // The slopes stay 0, so the curve leaves and arrives flat.
    return Curve({{time0, value0}, {time1, value1}});
}

float Curve::SmoothSlope(const std::vector<Key>& keys, std::size_t index) {
    if (keys.size() < 2)
        return 0;
    if (index == 0)
        return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size())
        return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // The harmonic mean leans to the gentler side: slopes 1 and 3 give 1.5, not 2. Slopes of
    // opposite sign mark a peak or dip, which has to be flat.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0;
    // Written with a negation because every comparison with NaN is false, which sends NaN here.
    if (!(time < m_Keys.back().time))
        return m_Keys.back().value;
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;

    // The checks above leave a time strictly between the first and last key, so next has a key
    // before it and span is above 0.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. The slope term
    // vanishes at both keys.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outSlope * u - next->inSlope * t);
}

}  // namespace ember
