/*
 * Checks how earnings are gathered for the statistics, as a count and a sum of money per source
 * and a total over all of them. The tests save programs, raise event counters or write stored
 * totals in a fresh game host, then read the result through BankStatistics. Money for applications
 * comes from the saved applications themselves, while money for games and projects comes from
 * stored sums.
 */
#include "App/Bank/BankStatistics.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/OfficeUtils.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Bank {
namespace {

using Coding::ProgrammUtils;

class BankStatisticsTest : public testing::Test {
protected:
    void SetUp() override { game.AdvanceFrames(1); }

    // An unfinished application stops one short of its size, the closest case to a finished one.
    // Price and sold flag are set independently, so an unsold application can carry a price that
    // must not be counted.
    void AddApp(bool finished, bool sold, std::int64_t sellPrice)
    {
        auto app = ProgrammUtils::CreateNewApp();
        app.AppendProgress(finished ? app.GetSize() : app.GetSize() - 1);
        app.Sold = sold ? 1 : 0;
        app.SellPrice = sellPrice;
        game.Data().SaveApp(app);
    }

    // Takes no price, because the money from games is read from GameTotalAmountValue and not from
    // the saved games.
    void AddGame(bool finished)
    {
        auto published = ProgrammUtils::CreateNewGame();
        published.AppendProgress(finished ? published.GetSize() : 0);
        game.Data().SaveGame(published);
    }

    // gtest builds a new fixture for each test, so no saved program or counter carries over to the
    // next one.
    Testing::GameHost game;
};

TEST_F(BankStatisticsTest, NothingEarnedShowsZeroEverywhere)
{
    for (const auto& source :
        {BankStatistics::GetProgramms(), BankStatistics::GetGames(), BankStatistics::GetProjects(),
            BankStatistics::GetCompetitions(), BankStatistics::GetHeadquarters(), BankStatistics::GetConferences()}) {
        EXPECT_EQ(source.count, 0);
        EXPECT_EQ(source.money, 0);
    }
    EXPECT_EQ(BankStatistics::GetTotalMoney(), 0);
}

// Medal and cup events form one source (100 + 200 = 300), attack and defence another (1000 + 2000
// + 3000 = 6000), and both sides of conferences a third (10 + 20 = 30). With 5, 7 and 9 from the
// remaining sources the total is 6351; as the amounts all differ, a source left out or added twice
// would show.
TEST_F(BankStatisticsTest, EventsArePairedByKindAndEverySourceAddsToTheTotal)
{
    using ConfCompetitions::ConfCompetitionUtils;
    using Type = ConfCompetitions::Model::ConfCompetitionType;
    ConfCompetitionUtils::UpCompletedCounter(Type::MedalCompetition, 100);
    ConfCompetitionUtils::UpCompletedCounter(Type::CupCompetition, 200);
    ConfCompetitionUtils::UpCompletedCounter(Type::HeadquarterAttack, 1000);
    ConfCompetitionUtils::UpCompletedCounter(Type::HeadquarterDef, 2000);
    ConfCompetitionUtils::UpCompletedCounter(Type::HeadquarterDef, 3000);
    ConfCompetitionUtils::UpCompletedCounter(Type::ListenConf, 10);
    ConfCompetitionUtils::UpCompletedCounter(Type::TalkConf, 20);
    AddApp(true, true, 5);
    game.Data().SetLong(BankStatistics::GameTotalAmountValue, 7);
    game.Data().SetLong(Office::OfficeUtils::CompleteProjectsMoneyPref, 9);

    EXPECT_EQ(BankStatistics::GetCompetitions().count, 2);
    EXPECT_EQ(BankStatistics::GetCompetitions().money, 300);
    EXPECT_EQ(BankStatistics::GetHeadquarters().count, 3);
    EXPECT_EQ(BankStatistics::GetHeadquarters().money, 6000);
    EXPECT_EQ(BankStatistics::GetConferences().count, 2);
    EXPECT_EQ(BankStatistics::GetConferences().money, 30);
    EXPECT_EQ(BankStatistics::GetTotalMoney(), 300 + 6000 + 30 + 5 + 7 + 9);
}

// Two of the three applications are finished, so the count is 2, but only the sold one adds its
// 300. The unsold 500 and the unfinished 700 stay out. Of the games only the finished one counts,
// while their money is the stored 1200.
TEST_F(BankStatisticsTest, FinishedProgramsCountAndOnlySoldApplicationsAddMoney)
{
    AddApp(true, true, 300);
    AddApp(true, false, 500);
    AddApp(false, false, 700);
    AddGame(true);
    AddGame(false);
    game.Data().SetLong(BankStatistics::GameTotalAmountValue, 1200);

    EXPECT_EQ(BankStatistics::GetProgramms().count, 2);
    EXPECT_EQ(BankStatistics::GetProgramms().money, 300);
    EXPECT_EQ(BankStatistics::GetGames().count, 1);
    EXPECT_EQ(BankStatistics::GetGames().money, 1200);
}

// Count and money are two separate stored values, and neither is worked out from the other.
TEST_F(BankStatisticsTest, ProjectsAreTheSoldOrders)
{
    game.Data().SetLong(Office::OfficeUtils::CompleteProjectCountPref, 3);
    game.Data().SetLong(Office::OfficeUtils::CompleteProjectsMoneyPref, 640);
    EXPECT_EQ(BankStatistics::GetProjects().count, 3);
    EXPECT_EQ(BankStatistics::GetProjects().money, 640);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Bank
