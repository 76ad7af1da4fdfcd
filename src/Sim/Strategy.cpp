/*
 * Turns text into Strategy settings, either a whole JSON object or one member at a time.
 * ParseStrategy and Strategy::Set both end in Apply, so a member has the same types and limits
 * whether it comes from a file or from a sweep. LoadStrategy adds the file's path to whatever
 * error comes out. Members that the text leaves out keep the defaults of Strategy.
 */
#include "Sim/Strategy.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Sim {

namespace {

using nlohmann::json;

// Compares against BuyingPolicyName, so the spelling of each policy is kept in one place. The
// match is exact, including case, and the list here decides which names are accepted.
BuyingPolicy ParsePolicy(std::string_view name)
{
    for (BuyingPolicy policy :
        {BuyingPolicy::Cheapest, BuyingPolicy::BestBonusPerPrice, BuyingPolicy::SaveForNextFlat}) {
        if (BuyingPolicyName(policy) == name) {
            return policy;
        }
    }
    throw std::invalid_argument("buying: unknown policy \"" + std::string(name) + "\"");
}

void Apply(Strategy& strategy, const std::string& member, const json& value)
{
    try {
        if (member == "name") {
            strategy.name = value.get<std::string>();
        } else if (member == "tapsPerSecond") {
            strategy.tapsPerSecond = value.get<double>();
        } else if (member == "sessionsPerDay") {
            strategy.sessionsPerDay = value.get<int>();
        } else if (member == "sessionMinutes") {
            strategy.sessionMinutes = value.get<double>();
        } else if (member == "firstSessionHour") {
            strategy.firstSessionHour = value.get<double>();
        } else if (member == "wakingHours") {
            strategy.wakingHours = value.get<double>();
        } else if (member == "buying") {
            strategy.buying = ParsePolicy(value.get<std::string>());
        } else if (member == "gameShare") {
            strategy.gameShare = value.get<double>();
        } else if (member == "usesOffice") {
            strategy.usesOffice = value.get<bool>();
        } else if (member == "usesDeposit") {
            strategy.usesDeposit = value.get<bool>();
        } else if (member == "usesEvents") {
            strategy.usesEvents = value.get<bool>();
        } else if (member == "eventWinChance") {
            strategy.eventWinChance = value.get<double>();
        } else if (member == "depositShare") {
            strategy.depositShare = value.get<double>();
        } else if (member == "cashReserve") {
            strategy.cashReserve = value.get<long long>();
        } else if (member == "rebirths") {
            strategy.rebirths = value.get<int>();
        } else {
            // Refusing unknown names makes a misspelt member an error instead of a setting
            // silently left at its default. The handler below puts the name in front.
            throw std::invalid_argument("unknown member");
        }
    } catch (const json::exception& error) {
        throw std::invalid_argument(member + ": " + error.what());
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(member + ": " + error.what());
    }
    // Shares and chances must lie within 0 to 1, both ends included; counts and durations may be
    // zero but not negative.
    if (strategy.tapsPerSecond < 0 || strategy.sessionsPerDay < 0 || strategy.sessionMinutes < 0
        || strategy.wakingHours < 0 || strategy.rebirths < 0 || strategy.gameShare < 0 || strategy.gameShare > 1
        || strategy.eventWinChance < 0 || strategy.eventWinChance > 1 || strategy.depositShare < 0
        || strategy.depositShare > 1) {
        throw std::invalid_argument(member + ": out of range");
    }
}

} // namespace

std::string_view BuyingPolicyName(BuyingPolicy policy)
{
    switch (policy) {
    case BuyingPolicy::Cheapest:
        return "cheapest";
    case BuyingPolicy::BestBonusPerPrice:
        return "bestBonusPerPrice";
    case BuyingPolicy::SaveForNextFlat:
        return "saveForNextFlat";
    case BuyingPolicy::None:
        return "none";
    }
    // Reached only by a value outside the enumerators handled above.
    return "cheapest";
}

void Strategy::Set(std::string_view member, std::string_view value)
{
    const std::string name(member);
    // These two hold text, so the value is wrapped as a JSON string and can be given bare, without
    // quotes.
    if (name == "name" || name == "buying") {
        Apply(*this, name, json(std::string(value)));
        return;
    }
    // The other members are read as JSON: 2 becomes a number and true a boolean, while yes is not
    // JSON and is refused below. With exceptions turned off, a parse failure comes back as a
    // discarded value.
    json parsed = json::parse(value, nullptr, false);
    if (parsed.is_discarded()) {
        throw std::invalid_argument(name + ": not a value: " + std::string(value));
    }
    Apply(*this, name, parsed);
}

Strategy ParseStrategy(std::string_view text)
{
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("a strategy is one JSON object");
    }
    Strategy strategy;
    // Members don't depend on one another, so the order in which they are applied doesn't matter.
    // The first bad one ends the parse.
    for (const auto& [member, value] : document.items()) {
        Apply(strategy, member, value);
    }
    return strategy;
}

Strategy LoadStrategy(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read strategy " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseStrategy(text.str());
    } catch (const std::exception& error) {
        // Both the runtime_error for malformed text and the invalid_argument for a bad member
        // become a runtime_error here, so callers have one type to catch.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace Quorvane::Kestravon::Sim
