/*
 * Inspects a snapshot that has been read and returns its findings as sentences, changing nothing
 * in it. Three independent passes look for checksums that do not match, for values that contradict
 * each other or the office, and for names the game does not know. Each returns an empty list when
 * it finds nothing. The passes take the stored values as they stand, so one damaged value can be
 * reported by more than one of them.
 */
#include "App/Data/SaveAudit.h"

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/Model/ConfCompetitionType.h"
#include "App/Data/HashHelper.h"
#include "App/Data/StoredNames.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"

#include <algorithm>
#include <map>

namespace Quorvane::Kestravon::App::Data {
namespace {

using PlayerState::PlayerStateContainer;

// A default entry passes without its checksum being looked at.
template <class Entry> bool ChecksumHolds(const Entry& entry)
{
    return entry.IsDefault() || HashHelper::GetHash(entry.GetStringForHash()) == entry.Hash;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Applies the same rule as the game does when it reads progress, including the exemption of 0, but
// only reports the mismatch.
void CheckProgress(const Programm& programm, std::vector<std::string>& findings)
{
    if (programm.Progress != 0
        && !HashHelper::RecordHashMatches(programm.KindName(), programm.Id, programm.Progress, programm.ProgressHash)) {
        findings.push_back(std::string(programm.KindName()) + " " + std::to_string(programm.Id) + " progress: stored "
            + std::to_string(programm.Progress) + ", checksum fails; the game resets it to 0");
    }
}

} // namespace

std::vector<std::string> SaveAudit::ChecksumFailures(const JsonUtils::HashedJsonWrappersContainer& save)
{
    std::vector<std::string> findings;
    for (const auto& value : save.HashedLongs) {
        if (!ChecksumHolds(value)) {
            findings.push_back("value '" + value.PrefName + "': stored " + std::to_string(value.Value)
                + ", checksum fails; the game resets it to 0");
        }
    }
    for (const auto& value : save.HashedStrings) {
        if (!ChecksumHolds(value)) {
            findings.push_back("text '" + value.PrefName + "': stored " + Quoted(value.Value)
                + ", checksum fails; the game resets it to \"\"");
        }
    }
    for (const auto& app : save.HashedApps) {
        CheckProgress(app, findings);
    }
    for (const auto& game : save.HashedGames) {
        CheckProgress(game, findings);
    }
    // Pairs each checked value with its checksum through member pointers, so that one loop covers
    // all of them. The reset value appears only in the message.
    struct OrderValue {
        const char* name;
        std::int64_t Office::Order::*value;
        std::string Office::Order::*hash;
        std::int64_t resetValue;
    };
    const OrderValue orderValues[] = {
        {"price", &Office::Order::Price, &Office::Order::PriceHash, Office::Order::CorruptedPrice},
        {"duration", &Office::Order::DurationTicks, &Office::Order::DurationHash,
            Office::Order::CorruptedDurationTicks},
        {"sold", &Office::Order::Sold, &Office::Order::SoldHash, Office::Order::CorruptedSold},
    };
    for (const auto& order : save.HashedOrder) {
        for (const auto& checked : orderValues) {
            // Unlike a program's progress, a value of 0 is not exempt: it needs a matching
            // checksum too. Each value is tested separately, so one order can give several
            // findings.
            if (!HashHelper::RecordHashMatches("Order", order.Id, order.*checked.value, order.*checked.hash)) {
                findings.push_back("Order " + std::to_string(order.Id) + " " + checked.name + ": stored "
                    + std::to_string(order.*checked.value) + ", checksum fails; the game resets it to "
                    + std::to_string(checked.resetValue));
            }
        }
    }
    return findings;
}

std::vector<std::string> SaveAudit::ImpossibleValues(const JsonUtils::HashedJsonWrappersContainer& save)
{
    // The transparent comparison lets the map be searched by string_view without building a
    // string. If a name occurs twice in the snapshot, the later value is used.
    std::map<std::string, std::int64_t, std::less<>> values;
    for (const auto& value : save.HashedLongs) {
        values[value.PrefName] = value.Value;
    }
    const auto valueOf = [&values](std::string_view name) {
        const auto found = values.find(name);
        // A name that is not stored counts as 0. A bar above 0 whose maximum is missing is
        // therefore reported as being above it.
        return found == values.end() ? std::int64_t {0} : found->second;
    };
    std::vector<std::string> findings;
    for (const auto& name : NeverNegative()) {
        if (valueOf(name) < 0) {
            findings.push_back("value '" + name + "' is " + std::to_string(valueOf(name)) + ", below 0");
        }
    }
    for (const auto& [bar, maximum] : BarsAndMaxima()) {
        // Equal is allowed: 100 of 100 passes, 101 of 100 is reported.
        if (valueOf(bar) > valueOf(maximum)) {
            findings.push_back("value '" + std::string(bar) + "' is " + std::to_string(valueOf(bar))
                + ", above its maximum '" + std::string(maximum) + "' " + std::to_string(valueOf(maximum)));
        }
    }
    const auto& workplaces = Office::WorkplacesContainer::GetWorkplaces();
    std::map<std::int64_t, std::int64_t> atWork; // workplace number -> the order it works on
    for (const auto& order : save.HashedOrder) {
        const auto workplace = std::find_if(workplaces.begin(), workplaces.end(),
            [&order](const Office::Workplace& known) { return known.Number() == order.WorkplaceNumber; });
        const std::string where
            = "Order " + std::to_string(order.Id) + " is at workplace " + std::to_string(order.WorkplaceNumber);
        if (workplace == workplaces.end()) {
            findings.push_back(where + ", which the office does not have");
            // There is no workplace to look at from here on, and the checks below would read
            // through the end iterator.
            continue;
        }
        // A sold order no longer occupies its workplace, so it needs no purchase and may share the
        // number with others. Its workplace must still exist, which was checked above.
        if (order.Sold > 0) {
            continue;
        }
        // The purchase is stored as a value under the workplace's own name; a missing value reads
        // as 0 and so counts as not bought.
        if (valueOf(workplace->GetPrefName()) <= 0) {
            findings.push_back(where + ", which was never bought");
        }
        // emplace keeps the first order entered for a workplace. If unsold orders 4, 7 and 9 are
        // all at workplace 2, the findings for 7 and 9 both name order 4.
        const auto [first, added] = atWork.emplace(order.WorkplaceNumber, order.Id);
        if (!added) {
            findings.push_back(where + ", which already works on order " + std::to_string(first->second));
        }
    }
    return findings;
}

// Checks names only, whatever the value or checksum. The stored value is quoted so that the
// finding can be understood without opening the snapshot.
std::vector<std::string> SaveAudit::UnknownNames(const JsonUtils::HashedJsonWrappersContainer& save)
{
    std::vector<std::string> findings;
    for (const auto& value : save.HashedLongs) {
        if (!StoredNames::IsKnown(value.PrefName)) {
            findings.push_back("value '" + value.PrefName + "' (stored " + std::to_string(value.Value)
                + "): a name the game does not know and never reads");
        }
    }
    for (const auto& value : save.HashedStrings) {
        if (!StoredNames::IsKnown(value.PrefName)) {
            findings.push_back("text '" + value.PrefName + "' (stored " + Quoted(value.Value)
                + "): a name the game does not know and never reads");
        }
    }
    return findings;
}

// The values for which a negative number is reported; one not listed here may be negative without
// a finding. Strings are returned rather than views because the competition names are put together
// on the spot.
std::vector<std::string> SaveAudit::NeverNegative()
{
    std::vector<std::string> names;
    for (const auto name : {PlayerStateContainer::ExpPrefName, PlayerStateContainer::HealthPrefName,
             PlayerStateContainer::MaxHealthPrefName, PlayerStateContainer::FoodPrefName,
             PlayerStateContainer::MaxFoodPrefName, PlayerStateContainer::EnergyPrefName,
             PlayerStateContainer::MaxEnergyPrefName, PlayerStateContainer::BankMoneyPrefName,
             PlayerStateContainer::PopularityPrefName, PlayerStateContainer::rebirthKey,
             Office::OfficeUtils::CompleteProjectCountPref, Office::OfficeUtils::CompleteProjectsMoneyPref}) {
        names.emplace_back(name);
    }
    // Every competition kind adds two names, its completed counter and its completed money, so a
    // kind added to that table is covered without a change here.
    for (const auto& kind : ConfCompetitions::Model::ConfCompetitionTypeNames) {
        names.push_back(
            std::string(ConfCompetitions::ConfCompetitionUtils::CompletedCounterPrefix) + std::string(kind.Name));
        names.push_back(
            std::string(ConfCompetitions::ConfCompetitionUtils::CompletedMoneyPrefix) + std::string(kind.Name));
    }
    return names;
}

// The current value comes first and its limit second; ImpossibleValues() relies on that order.
// Both names of each pair are also in NeverNegative(), which covers the lower end.
std::vector<std::pair<std::string_view, std::string_view>> SaveAudit::BarsAndMaxima()
{
    return {
        {PlayerStateContainer::HealthPrefName, PlayerStateContainer::MaxHealthPrefName},
        {PlayerStateContainer::FoodPrefName, PlayerStateContainer::MaxFoodPrefName},
        {PlayerStateContainer::EnergyPrefName, PlayerStateContainer::MaxEnergyPrefName},
    };
}

} // namespace Quorvane::Kestravon::App::Data
