#pragma once

#include <utility>

namespace ember {

/// Random integers from the platform's cryptographic source. Any thread may draw.
class RealRandom {
public:
    /// min up to, but not including, max. Throws std::invalid_argument unless max is above min.
    int Random(int min, int max) const;

    /// A self-test: several threads toss 100,000 coins each. Gives the totals of zeros and ones.
    static std::pair<int, int> ThreadTest();
};

}  // namespace ember
