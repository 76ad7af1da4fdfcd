/*
 * Holds the fixed table of recreations and answers lookups by type or by what they give. Row turns
 * one table line into a Recreation, and Catalogue builds the table once, on first use. The public
 * methods hand out references and pointers into that table, so callers own none of the recreations
 * and every caller sees the same objects.
 */
#include "App/PlayerState/Recreations/RecreationsContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

namespace {

using B = Bonus::BonusType;
using R = RecreationType;
using Gain = std::optional<std::int64_t>;

// Keys follow the member name in lower case: "recreation_fitotea_title". Bonuses are stored
// in the order energy, health, experience, each only when the recreation gives it.
Recreation Row(RecreationType type, int unlockLevel, std::int64_t price1, std::int64_t price2, Gain energy, Gain health,
    std::int64_t exp, std::string iconName)
{
    std::string name = RecreationTypeNames.NameOf(type);
    // Taking the character as unsigned char matters because tolower is undefined for negative
    // values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<Bonus::Bonus> bonuses;
    // Tests whether a gain was given, not whether it is above zero, so a gain of 0 would still be
    // stored.
    if (energy) {
        bonuses.push_back({B::Energy, *energy});
    }
    if (health) {
        bonuses.push_back({B::Health, *health});
    }
    // Experience is not optional, so every row ends with it: Tablets stores health 1000 and then
    // experience 5, with no energy entry.
    bonuses.push_back({B::Int, exp});
    return Recreation(type, unlockLevel, "recreation_" + name + "_title", "recreation_" + name + "_description",
        std::move(iconName), price1, price2, std::move(bonuses));
}

// Recreation, unlock level, price in its two parts, energy and health gains (thousandths;
// {} where it gives none), experience, icon.
// clang-format off
    const std::vector<Recreation>& Catalogue()
    {
        // Being static and const, the vector is never resized after its first use, which keeps the
        // pointers into it valid.
        static const std::vector<Recreation> catalogue {
            Row(R::Tablets,     0,    5,    0,      {},    1000,    5, "button_tablets"),
            Row(R::Sleep,       0,    3,    0,    1000,      {},    3, "button_bed"),
            Row(R::Fitotea,     1,    8,    0,    1000,    1000,   12, "button_fitotea"),
            Row(R::Pills,       3,   10,   14,      {},    5000,   15, "button_pills"),
            Row(R::Game,        5,    2,   12,    5000,      {},   10, "button_gamepad"),
            Row(R::Sport,       7,   21,   17,    5000,    5000,   60, "button_sport"),
            Row(R::Injection,  10,   44,   41,      {},   20000,   85, "button_injection"),
            Row(R::Cinema,     13,   27,   25,   20000,      {},   52, "button_cinema"),
            Row(R::Football,   15,   72,  128,   25000,   30000,  300, "button_football"),
            Row(R::Ambulance,  17,   69,   61,   50000,      {},  130, "button_ambulance"),
            Row(R::Trip,       20,  624,  876,      {},  380000, 1500, "button_trip"),
            Row(R::Massage,    24, 1194, 1306,  170000,  550000, 2500, "button_massage"),
            Row(R::Hospital,   30,  945, 1155,      {},  550000, 2100, "button_hospital"),
            Row(R::Sea,        35,  162,  338,  200000,      {}, 1000, "button_sea"),
            Row(R::Sanatorium, 40, 5646, 4354, 1000000, 1000000, 10000, "button_sanatorium"),
        };
        return catalogue;
    }
// clang-format on

// The recreations whose first bonus of the kind is above 0.
std::vector<const Recreation*> Giving(B kind)
{
    std::vector<const Recreation*> giving;
    for (const Recreation* recreation : RecreationsContainer::GetRecreations()) {
        // Null means the recreation has no such bonus: asked for energy, Tablets is skipped while
        // Sleep, with 1000, is kept.
        const Bonus::Bonus* bonus = recreation->FirstBonus({kind});
        if (bonus != nullptr && bonus->Value > 0) {
            giving.push_back(recreation);
        }
    }
    return giving;
}

} // namespace

// Never returns a null or default recreation: a type without a row throws, with the type's name in
// the message.
const Recreation& RecreationsContainer::GetRecreation(RecreationType type)
{
    if (const Recreation* recreation = Upgrades::FindRow(Catalogue(), type, &Recreation::Type)) {
        return *recreation;
    }
    throw std::runtime_error("Missing recreation for type : " + RecreationTypeNames.QuotedName(type));
}

const std::vector<const Recreation*>& RecreationsContainer::GetRecreations()
{
    // The pointer list is also built once, so the returned reference stays good between calls.
    static const std::vector<const Recreation*> recreations = Upgrades::RowPointers(Catalogue());
    return recreations;
}

// Builds a new list on each call, in catalogue order. A recreation that gives both health and
// energy, such as Sport, appears here and among the rest recreations.
std::vector<const Recreation*> RecreationsContainer::GetHealingRecreations()
{
    return Giving(B::Health);
}

std::vector<const Recreation*> RecreationsContainer::GetRestRecreations()
{
    return Giving(B::Energy);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations
