/*
 * The tests put earnings in front of the player, answer the income dialog by tapping its buttons
 * and compare the bank and the stored values with the expected sums. Some write the last earnings
 * into the store and ask for the dialog directly. The others publish a game and move the clock
 * between losing and regaining focus, so that the notice itself brings the dialog. The rule they
 * hold to is that the bank, the running total and the earnings time change when a sum is handed
 * over, and that showing or closing the dialog leaves them as they were.
 */
#include "App/Rewards/IncomeDialog.h"

#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Constants.h"

namespace Quorvane::Kestravon::App::Rewards {
namespace {

using PlayerState::PlayerStateContainer;

class IncomeDialogTest : public Testing::SceneFixture {
protected:
    // The earnings time is set to 1, a value the game clock does not show here, so a test can tell
    // whether collecting has overwritten it. The frame at the end lets the dialog come up before
    // its parts are looked up.
    void ShowEarnings(std::int64_t earnings)
    {
        Store().SetLong(Coding::ProgrammUtils::GameLastEarningsValue, earnings);
        Store().SetLong(Coding::ProgrammUtils::GameMoneyEarningsTime, 1);
        Dialogs().ShowIncomeDialog();
        game.AdvanceFrames(1);
    }
    // The player leaves the game and comes back after this much time.
    void Away(std::int64_t ticks)
    {
        // The clock has to move between the two focus changes, or the ticks would not count as
        // time away. The half second afterwards gives the notice time to reach the dialog.
        game.Driver().LoseFocus();
        game.AdvanceClock(ticks);
        game.Driver().RegainFocus();
        game.Driver().AdvanceSeconds(0.5f);
    }
    std::string ShownSum() { return game.Driver().TextOf(At("IncomeDialog/Panel/Value")); }
};

constexpr std::int64_t Day = Library::Constants::TicksPerDay;

TEST_F(IncomeDialogTest, TheEarningsGoToTheBankOnceOrTwiceOver)
{
    struct Case {
        const char* button;
        std::int64_t banked;
    };
    const Case cases[] = {{"Get", 300}, {"Video", 600}};
    Open("Room1");
    std::int64_t total = 0;
    for (const auto& c : cases) {
        // The cases share one bank, so each is measured as a difference: 300 from Get, then 600
        // more from Video.
        const auto bank = PlayerStateContainer::GetBankMoney();
        ShowEarnings(300);
        total += 300;
        EXPECT_EQ(game.Driver().TextOf(At("IncomeDialog/Panel/Value")), "300$");
        game.Driver().Tap(At("IncomeDialog/Panel/" + std::string(c.button)));
        EXPECT_EQ(PlayerStateContainer::GetBankMoney() - bank, c.banked) << c.button;
        // The total takes the plain earnings whichever button pays them: it stands at 300 after
        // Get and at 600 after Video, although the bank holds 900 by then.
        EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameTotalAmountValue), total) << c.button;
        EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameMoneyEarningsTime), game.ClockTicks()) << c.button;
        EXPECT_FALSE(game.Driver().Exists(At("IncomeDialog"))) << c.button;
    }
}

TEST_F(IncomeDialogTest, ClosingWithoutCollectingLeavesTheEarningsClock)
{
    Open("Room1");
    ShowEarnings(300);
    game.Driver().Tap(At("IncomeDialog/Panel/Close"));
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 0);
    EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameMoneyEarningsTime), 1);
    EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameTotalAmountValue), 0) << "counted when handed over";
    EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameLastEarningsValue), 300) << "still due";
}

// The first game (31 a day) is published, the player is away two days, and away one more day
// while the income dialog is still open: the dialog shows the three days, they are paid once,
// and the second notice opens no dialog after the first was collected.
class IncomeAnnouncedTwiceTest : public IncomeDialogTest, public testing::WithParamInterface<const char*> { };

TEST_P(IncomeAnnouncedTwiceTest, EarningsArePaidOnce)
{
    const std::string button = GetParam();
    // Three days at 31 make 93, and the video doubles that to 186.
    const std::int64_t banked = button == "Video" ? 186 : 93;
    Open("Room1");
    auto published = Coding::ProgrammUtils::CreateNewGame();
    Coding::ProgrammSales::PublishGame(published);

    // Two whole days and one tick give 2 x 31 = 62; the next absence adds a third day to the sum
    // still due.
    Away(2 * Day + 1);
    ASSERT_TRUE(game.Driver().IsVisible(At("IncomeDialog")));
    EXPECT_EQ(ShownSum(), "62$");
    Away(Day);
    EXPECT_EQ(ShownSum(), "93$");

    game.Driver().Tap(At("IncomeDialog/Panel/" + button));
    // A second dialog might open with a delay, so the test waits before it looks for one.
    game.Driver().AdvanceSeconds(3.0f);
    EXPECT_FALSE(game.Engine().Find(At("IncomeDialog"))) << "nothing is left to collect";
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), banked);
    EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameLastEarningsValue), 0);
    EXPECT_EQ(Store().GetLong(Coding::ProgrammUtils::GameTotalAmountValue), 93);
}

INSTANTIATE_TEST_SUITE_P(GetOrVideo, IncomeAnnouncedTwiceTest, testing::Values("Get", "Video"));

// Earnings paid into the bank earn interest only from the day they arrive.
TEST_F(IncomeDialogTest, CollectedEarningsEarnInterestFromTheirArrival)
{
    Open("Room1");
    Store().SetLong(PlayerStateContainer::BankMoneyPrefName, 1);
    // The deposit date lies fourteen days back while the bank holds 1, so interest on the new
    // million for those days would show up as a larger balance than 1 + 1000000.
    Store().SetLong(Bank::DepositUtils::DepositDatePrefName, game.ClockTicks() - 14 * Day);
    ShowEarnings(1000000);
    game.Driver().Tap(At("IncomeDialog/Panel/Get"));
    game.AdvanceClock(Library::Constants::TicksPerSecond);
    EXPECT_EQ(Bank::DepositUtils::AddDepositPercents(false), 1000001);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Rewards
