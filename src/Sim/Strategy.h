#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Sim {

// What a simulated player buys when it has the money.
enum class BuyingPolicy {
    // The cheapest item it can buy now.
    Cheapest,
    // The item whose bonuses give most per unit of money.
    BestBonusPerPrice,
    // Nothing but food and rest while the next flat is unlocked and not yet bought; else the cheapest.
    SaveForNextFlat,
    // Nothing but food and rest; what it owns it still places.
    None,
};

// A player's habits, read from a JSON file (tools/sim/strategies): how it plays, what it buys,
// which parts of the game it uses and when it starts over. Members not in the file keep these
// defaults.
struct Strategy {
    std::string name = "player";
    // Taps on the keyboard per second while playing.
    double tapsPerSecond = 4.0;
    // Sessions per day, each this long, spread evenly over the waking hours.
    int sessionsPerDay = 2;
    double sessionMinutes = 30.0;
    double firstSessionHour = 8.0;
    double wakingHours = 14.0;
    BuyingPolicy buying = BuyingPolicy::Cheapest;
    // Share of new programs that are games (the rest are applications sold at once).
    double gameShare = 0.3;
    bool usesOffice = true;
    bool usesDeposit = true;
    bool usesEvents = true;
    // Chance to win an event it enters (the event's own tapping contest is not played).
    double eventWinChance = 0.7;
    // Share of the cash above the reserve paid into the bank at the end of a session.
    double depositShare = 0.5;
    // Cash kept in hand for food and rest.
    long long cashReserve = 50;
    // Starts over each time its cash reaches the rebirth price, this many times at most.
    int rebirths = 3;

    // Sets one member by its JSON name from text (for sweeps); throws std::invalid_argument
    // naming the member for an unknown name or a value it cannot take.
    void Set(std::string_view member, std::string_view value);
};

// Throws std::runtime_error naming the file (and the member, for a bad member) when the file
// cannot be read or parsed.
Strategy LoadStrategy(const std::filesystem::path& file);
// Throws std::runtime_error for text that is no JSON object, std::invalid_argument naming the
// member for a bad member.
Strategy ParseStrategy(std::string_view json);

std::string_view BuyingPolicyName(BuyingPolicy policy);

} // namespace Quorvane::Kestravon::Sim
