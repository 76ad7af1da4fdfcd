#pragma once

#include "Player/Choice.h"
#include "Player/GameFacts.h"
#include "Player/Screen.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// The goals of a sensible new player, in the order they come to mind, each with how to tell it
// is reached and what to do about it on the screen at hand. A goal that finds nothing to do
// leaves the choice to the player's habits (answer pop-ups, earn, go home).
struct Goal {
    std::string name;
    std::function<bool(const GameFacts&)> reached;
    std::function<Choice(const Screen&, const GameFacts&)> act;
    // Calendar seconds (time away included) the goal may take before the player counts as stuck.
    double budgetSeconds = 1800.0;
};

class Plan {
public:
    static std::vector<Goal> Goals();
};

} // namespace Quorvane::Kestravon::Player
