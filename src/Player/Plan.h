#pragma once

#include "Player/Choice.h"
#include "Player/GameFacts.h"
#include "Player/Screen.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// What the player remembers of the play so far, beyond what the game shows at the moment.
struct Memory {
    int mealsEaten = 0;
    int ordersSold = 0;
    bool depositInterestSeen = false;
    bool withdrawPageSeen = false; // after the interest came
    double lastAwaySeconds = 0.0; // calendar seconds of the last return
    // The price the last question named ("Rent an office for 5000$?"), and the cash to earn
    // before trying again after the game said there was not enough money.
    std::int64_t lastPriceAsked = 0;
    std::int64_t savingFor = 0;
};

// The goals of a sensible new player, in the order they come to mind, each with how to tell it
// is reached and what to do about it on the screen at hand. A goal that finds nothing to do
// leaves the choice to the player's habits (answer pop-ups, earn at the computer).
struct Goal {
    std::string name;
    std::function<bool(const GameFacts&, const Memory&)> reached;
    std::function<Choice(const Screen&, const GameFacts&, const Memory&)> act;
    // Calendar seconds of play (time away not counted) the goal may take before the player
    // counts as stuck.
    double budgetSeconds = 900.0;
};

class Plan {
public:
    static std::vector<Goal> Goals();
};

} // namespace Quorvane::Kestravon::Player
