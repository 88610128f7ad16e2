#pragma once

namespace ember {

/// The ids of the action states. The same numbers are the signs that ask for them.
struct ActionStateType {
    static constexpr int idle = 1;
    static constexpr int run = 2;
    static constexpr int attack = 3;
    static constexpr int byHit = 4;
    static constexpr int die = 5;
};

struct MActionStateType : ActionStateType {
    static constexpr int win = 6;
    static constexpr int fail = 7;
    static constexpr int battle = 8;
    static constexpr int fever = 9;
    static constexpr int beBlowOut = 10;
    static constexpr int gotoAttack = 11;
    static constexpr int beBlowed = 12;
    static constexpr int shoot = 13;
    static constexpr int vault = 14;
};

}  // namespace ember
