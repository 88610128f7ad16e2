#pragma once

#include <vector>

namespace ember {

/// A function of time through keys, cubic between them. It holds its first and last value beyond its ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// With no keys the value is 0.
    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float time0 = 0, float value0 = 0, float time1 = 1, float value1 = 1);
    static Curve EaseInOut(float time0 = 0, float value0 = 0, float time1 = 1, float value1 = 1);
    /// The slope that carries a curve through keys[index] without a corner or an overshoot.
    static float SmoothSlope(const std::vector<Key>& keys, std::size_t index);

    /// A time of NaN, as 0 / 0 gives it, reads as the end.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

}  // namespace ember
