#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState {

// One step of the player's career: the level number and the experience at which it is reached.
// The threshold is held as two addends, as the level records always were; only their sum counts.
class Level {
public:
    constexpr Level(int number, std::int64_t exp)
        : number(number)
        , exp1(exp / 2)
        , exp2(exp - exp / 2)
    {
    }

    constexpr int Number() const { return number; }
    constexpr std::int64_t Exp() const { return exp1 + exp2; }

private:
    int number;
    std::int64_t exp1;
    std::int64_t exp2;
};

} // namespace Quorvane::Kestravon::App::PlayerState
