/*
 * Works out the player's earnings from saved data each time it is asked, keeping nothing between
 * calls. Applications and games are counted from their lists, office projects come from two stored
 * totals, and events from the counters of ConfCompetitionUtils, two event types to a source. The
 * total adds up the money of the same getters, so it cannot drift from the single figures.
 */
#include "App/Bank/BankStatistics.h"

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"

namespace Quorvane::Kestravon::App::Bank {

namespace {

// Progress beyond the size still counts as finished: with a size of 100, both 100 and 120 pass and
// 99 does not.
bool Finished(const Data::Programm& programm)
{
    return programm.Progress >= programm.GetSize();
}

using ConfCompetitions::ConfCompetitionUtils;
using ConfCompetitions::Model::ConfCompetitionType;

BankStatistics::Source WonEvents(ConfCompetitionType first, ConfCompetitionType second)
{
    return {ConfCompetitionUtils::GetCompletedCounter(first) + ConfCompetitionUtils::GetCompletedCounter(second),
        ConfCompetitionUtils::GetCompletedMoney(first) + ConfCompetitionUtils::GetCompletedMoney(second)};
}

} // namespace

BankStatistics::Source BankStatistics::GetProgramms()
{
    Source source;
    for (const auto& app : DevContext::DevDataHelper().GetApps()) {
        if (Finished(app)) {
            ++source.count;
            // An unsold application raises the count but adds no money. Three finished ones, two
            // of them sold at 300 and 500, give a count of 3 and 800 in money.
            source.money += app.Sold > 0 ? app.SellPrice : 0;
        }
    }
    return source;
}

BankStatistics::Source BankStatistics::GetGames()
{
    auto& store = DevContext::DevDataHelper();
    Source source;
    for (const auto& game : store.GetGames()) {
        source.count += Finished(game) ? 1 : 0;
    }
    // The money is a running total kept apart from the list, so it does not depend on which games
    // are counted above.
    source.money = store.GetLong(GameTotalAmountValue);
    return source;
}

BankStatistics::Source BankStatistics::GetProjects()
{
    auto& store = DevContext::DevDataHelper();
    return {store.GetLong(Office::OfficeUtils::CompleteProjectCountPref),
        store.GetLong(Office::OfficeUtils::CompleteProjectsMoneyPref)};
}

BankStatistics::Source BankStatistics::GetCompetitions()
{
    return WonEvents(ConfCompetitionType::MedalCompetition, ConfCompetitionType::CupCompetition);
}

BankStatistics::Source BankStatistics::GetHeadquarters()
{
    return WonEvents(ConfCompetitionType::HeadquarterAttack, ConfCompetitionType::HeadquarterDef);
}

BankStatistics::Source BankStatistics::GetConferences()
{
    return WonEvents(ConfCompetitionType::ListenConf, ConfCompetitionType::TalkConf);
}

std::int64_t BankStatistics::GetTotalMoney()
{
    // Every call walks the applications and games again, so callers that need the total repeatedly
    // should keep it.
    return GetProgramms().money + GetGames().money + GetProjects().money + GetCompetitions().money
        + GetHeadquarters().money + GetConferences().money;
}

} // namespace Quorvane::Kestravon::App::Bank
