#include "App/Data/SaveAudit.h"

#include "App/Data/HashHelper.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"

#include <algorithm>
#include <map>

namespace Quorvane::Kestravon::App::Data {
namespace {

using PlayerState::PlayerStateContainer;

template <class Entry> bool ChecksumHolds(const Entry& entry)
{
    return entry.IsDefault() || HashHelper::GetHash(entry.GetStringForHash()) == entry.Hash;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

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
    std::map<std::string, std::int64_t, std::less<>> values;
    for (const auto& value : save.HashedLongs) {
        values[value.PrefName] = value.Value;
    }
    const auto valueOf = [&values](std::string_view name) {
        const auto found = values.find(name);
        return found == values.end() ? std::int64_t {0} : found->second;
    };
    std::vector<std::string> findings;
    const std::string_view neverNegative[] = {PlayerStateContainer::ExpPrefName, PlayerStateContainer::HealthPrefName,
        PlayerStateContainer::MaxHealthPrefName, PlayerStateContainer::FoodPrefName,
        PlayerStateContainer::MaxFoodPrefName, PlayerStateContainer::EnergyPrefName,
        PlayerStateContainer::MaxEnergyPrefName, PlayerStateContainer::BankMoneyPrefName,
        PlayerStateContainer::PopularityPrefName};
    for (const auto name : neverNegative) {
        if (valueOf(name) < 0) {
            findings.push_back("value '" + std::string(name) + "' is " + std::to_string(valueOf(name)) + ", below 0");
        }
    }
    const std::pair<std::string_view, std::string_view> bars[] = {
        {PlayerStateContainer::HealthPrefName, PlayerStateContainer::MaxHealthPrefName},
        {PlayerStateContainer::FoodPrefName, PlayerStateContainer::MaxFoodPrefName},
        {PlayerStateContainer::EnergyPrefName, PlayerStateContainer::MaxEnergyPrefName},
    };
    for (const auto& [bar, maximum] : bars) {
        if (valueOf(bar) > valueOf(maximum)) {
            findings.push_back("value '" + std::string(bar) + "' is " + std::to_string(valueOf(bar))
                + ", above its maximum '" + std::string(maximum) + "' " + std::to_string(valueOf(maximum)));
        }
    }
    const auto& workplaces = Office::WorkplacesContainer::GetWorkplaces();
    for (const auto& order : save.HashedOrder) {
        const bool known = std::any_of(workplaces.begin(), workplaces.end(),
            [&order](const Office::Workplace& workplace) { return workplace.Number() == order.WorkplaceNumber; });
        if (!known) {
            findings.push_back("Order " + std::to_string(order.Id) + " is at workplace "
                + std::to_string(order.WorkplaceNumber) + ", which the office does not have");
        }
    }
    return findings;
}

} // namespace Quorvane::Kestravon::App::Data
