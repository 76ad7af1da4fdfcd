/*
 * Plays the bank screen as a user would: the tests store amounts, load the scene, press buttons by
 * their node path and compare the labels with the stored player state. The amounts have to be
 * stored before the scene or a dialog opens, since that is when they are first shown. Changes made
 * by switching a page or hiding a dialog are followed by a frame before the test goes on to look
 * at the screen.
 */
#include "App/AppConstants.h"
#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankInfoDialog.h"
#include "App/Bank/BankMoneyPage.h"
#include "App/Bank/BankScene.h"
#include "App/Bank/BankStatistics.h"
#include "App/Bank/DepositUtils.h"
#include "App/Bank/TaxUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenFixture.h"
#include "Host/Controls/Toggle.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Support/AnalyticsRecorder.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Bank {
namespace {

using PlayerState::PlayerStateContainer;

class BankScreensTest : public Testing::ScreenFixture {
protected:
    // Writes both amounts straight into the store and sends no message itself, so it belongs
    // before the first call of Bank().
    void SetMoney(std::int64_t cash, std::int64_t bank)
    {
        host.Data().SetLong(PlayerStateContainer::CashMoneyPrefName, cash);
        host.Data().SetLong(PlayerStateContainer::BankMoneyPrefName, bank);
    }
    // Loads the scene on the first call and hands out the same node afterwards, so all presses in
    // a test act on one screen.
    Host::Scene::Node& Bank()
    {
        if (bank_ == nullptr) {
            bank_ = &LoadContent("Bank");
        }
        return *bank_;
    }
    // Opens the dialog through the account button, so the bank scene is loaded here if it was not
    // yet. The check is an EXPECT because gtest's ASSERT macros work only in functions that return
    // void.
    Host::Scene::Node& OpenMoneyDialog()
    {
        Press(Bank(), "Buttons/Account");
        auto* dialog = OnScreen<BankDepositTypeDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog->GetNode();
    }
    void ChooseWithdrawPage(Host::Scene::Node& dialog)
    {
        dialog.Find("Panel/tg_group_bank/Withdraw")->GetComponent<Host::Controls::Toggle>()->SetIsOn(true);
        host.AdvanceFrames(1);
    }

private:
    Host::Scene::Node* bank_ = nullptr;
};

// The balance label follows the state message: 1234 and 66 give 1300. The further 1 arrives while
// the screen is disabled, so the label stays at 1300 despite the broadcast.
TEST_F(BankScreensTest, TheScreenShowsTheBalanceAndNoTaxAndFollowsEveryChange)
{
    SetMoney(100, 1234);
    Host::Scene::Node& bank = Bank();
    EXPECT_EQ(TextAt(bank, "AccountCard/Account"), "1234");
    EXPECT_EQ(TextAt(bank, "AccountCard/Tax/Value"), "0");
    EXPECT_FALSE(bank.Find("AccountCard/Tax/Info")->ActiveSelf());

    PlayerStateContainer::AddBankMoney(66);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    EXPECT_EQ(TextAt(bank, "AccountCard/Account"), "1300");

    // A disabled screen stops listening.
    bank.SetActive(false);
    PlayerStateContainer::AddBankMoney(1);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    EXPECT_EQ(TextAt(bank, "AccountCard/Account"), "1300");
    bank.SetActive(true);
    // Exactly one listener after switching off and on again: the screen has subscribed anew and
    // has not done so twice.
    EXPECT_EQ(Library::Messenger::ListenerCount(AppConstants::MessagePlayerStateChanged), 1u);
}

// Two buttons lead to the money dialog, the third to the statistics alone. Each money dialog is
// hidden and a frame passes before the next press, so that the next lookup is about a newly opened
// one.
TEST_F(BankScreensTest, TheCounterAndTheAccountButtonOpenTheMoneyDialogAndStatisticsItsOwn)
{
    for (const char* button : {"Counter", "Buttons/Account"}) {
        Press(Bank(), button);
        auto* dialog = OnScreen<BankDepositTypeDialog>();
        ASSERT_NE(dialog, nullptr) << button;
        dialog->Hide();
        host.AdvanceFrames(1);
    }
    Press(Bank(), "Buttons/Statistics");
    EXPECT_NE(OnScreen<BankInfoDialog>(), nullptr);
    EXPECT_EQ(OnScreen<BankDepositTypeDialog>(), nullptr);
}

// One day on 1000 gives 1049, not 1050, because the factor lies a little under 1.05 and the
// fraction is dropped. The last check shows that opening the page really credits the interest to
// the balance and does not merely display it.
TEST_F(BankScreensTest, TheTopUpPageCreditsTheInterestDueAndOffersTheWholeCash)
{
    SetMoney(300, 1000);
    host.Data().SetLong(DepositUtils::DepositDatePrefName, host.ClockTicks() - Library::Constants::TicksPerDay);
    Host::Scene::Node& dialog = OpenMoneyDialog();
    EXPECT_TRUE(dialog.Find("Panel/DepositPage")->ActiveSelf());
    EXPECT_FALSE(dialog.Find("Panel/WithdrawPage")->ActiveSelf());
    EXPECT_EQ(TextAt(dialog, "Panel/DepositPage/Account"), "1049");
    EXPECT_EQ(TextAt(dialog, "Panel/DepositPage/Value/Text"), "300");
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 1049);
}

// The step is 5 % of the cash, here 2. More stays at 40 because that is all the cash; two presses
// of Less then give 38 and 36. The move leaves 4 in cash, and energy is charged once for the
// action, not for the presses that chose the amount.
TEST_F(BankScreensTest, ADepositMovesTheChosenAmountCostsEnergyAndClosesTheDialog)
{
    SetMoney(40, 0);
    const auto energy = PlayerStateContainer::GetEnergy();
    Host::Scene::Node& dialog = OpenMoneyDialog();
    Press(dialog, "Panel/DepositPage/More");
    EXPECT_EQ(TextAt(dialog, "Panel/DepositPage/Value/Text"), "40") << "never more than the cash";
    Press(dialog, "Panel/DepositPage/Less");
    Press(dialog, "Panel/DepositPage/Less");
    EXPECT_EQ(TextAt(dialog, "Panel/DepositPage/Value/Text"), "36") << "steps of 5 % of the cash";
    Press(dialog, "Panel/DepositPage/Action");

    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 4);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 36);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - AppConstants::EnergyPerAction);
    EXPECT_EQ(OnScreen<BankDepositTypeDialog>(), nullptr);
    EXPECT_EQ(TextAt(Bank(), "AccountCard/Account"), "36");
}

// The step comes from the balance on this page: 5 % of 500 is 25, so one press of Less leaves 475.
// Cash becomes 10 + 475 = 485 and 25 stays in the bank. The payout also raises the stored tax
// earnings to 1.
TEST_F(BankScreensTest, TheWithdrawPageOffersTheWholeBalanceAndPaysItOutAsAnEarning)
{
    // Has to exist before the withdrawal, so that it is there to record the event.
    Testing::AnalyticsRecorder analytics;
    SetMoney(10, 500);
    Host::Scene::Node& dialog = OpenMoneyDialog();
    ChooseWithdrawPage(dialog);
    EXPECT_FALSE(dialog.Find("Panel/DepositPage")->ActiveSelf());
    EXPECT_EQ(TextAt(dialog, "Panel/WithdrawPage/Account"), "500");
    EXPECT_EQ(TextAt(dialog, "Panel/WithdrawPage/Value/Text"), "500");
    Press(dialog, "Panel/WithdrawPage/Less");
    Press(dialog, "Panel/WithdrawPage/Action");

    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 485);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 25);
    EXPECT_EQ(host.Data().GetLong(TaxUtils::TaxEarningsPref), 1);
    // Stops the test here if nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "WITHDRAW_MADE");
    EXPECT_EQ(analytics.events.back().Id(), 475);
    EXPECT_EQ(OnScreen<BankDepositTypeDialog>(), nullptr);
}

// Each page steps by its own source: 100 in cash goes down by 5 to 95, 200 in the bank by 10 to
// 190. Neither choice is reset by turning the page.
TEST_F(BankScreensTest, SwitchingPagesKeepsEachPagesAmount)
{
    SetMoney(100, 200);
    Host::Scene::Node& dialog = OpenMoneyDialog();
    Press(dialog, "Panel/DepositPage/Less");
    ChooseWithdrawPage(dialog);
    Press(dialog, "Panel/WithdrawPage/Less");
    dialog.Find("Panel/tg_group_bank/TopUp")->GetComponent<Host::Controls::Toggle>()->SetIsOn(true);
    host.AdvanceFrames(1);
    EXPECT_EQ(TextAt(dialog, "Panel/DepositPage/Value/Text"), "95");
    // The withdraw page is no longer the chosen one, so its amount is read from the component
    // rather than from the screen.
    EXPECT_EQ(dialog.Find("Panel/WithdrawPage")->GetComponent<BankWithdrawDialog>()->Value(), 190);
}

// The dialog opens offering 80, then the cash falls to 30 behind it. The limit is applied again
// when the action is pressed, so 30 moves and the cash ends at 0 rather than below.
TEST_F(BankScreensTest, AnAmountChosenBeforeTheCashFellIsCutToTheCash)
{
    SetMoney(80, 0);
    Host::Scene::Node& dialog = OpenMoneyDialog();
    PlayerStateContainer::AddCashMoney(-50);
    Press(dialog, "Panel/DepositPage/Action");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 30);
}

// Opens the dialog twice, first with nothing earned and then with stored earnings. It is closed
// before the values are written, so the second opening has to read them afresh. The total is 450
// from projects and 50 from games, and its label carries no dollar sign, unlike those of the
// sources.
TEST_F(BankScreensTest, StatisticsShowEachSourceAndTheTotal)
{
    Press(Bank(), "Buttons/Statistics");
    Host::Scene::Node& empty = OnScreen<BankInfoDialog>()->GetNode();
    EXPECT_EQ(TextAt(empty, "Panel/Projects/Count/Text"), "0");
    EXPECT_EQ(TextAt(empty, "Panel/Projects/Value"), "$0");
    EXPECT_EQ(TextAt(empty, "Panel/Total/Value"), "0");
    empty.GetComponent<BankInfoDialog>()->Hide();
    host.AdvanceFrames(1);

    host.Data().SetLong(Office::OfficeUtils::CompleteProjectCountPref, 3);
    host.Data().SetLong(Office::OfficeUtils::CompleteProjectsMoneyPref, 450);
    host.Data().SetLong(BankStatistics::GameTotalAmountValue, 50);
    Press(Bank(), "Buttons/Statistics");
    Host::Scene::Node& filled = OnScreen<BankInfoDialog>()->GetNode();
    EXPECT_EQ(TextAt(filled, "Panel/Projects/Count/Text"), "3");
    EXPECT_EQ(TextAt(filled, "Panel/Projects/Value"), "$450");
    EXPECT_EQ(TextAt(filled, "Panel/Games/Value"), "$50");
    EXPECT_EQ(TextAt(filled, "Panel/Total/Value"), "500");
}

} // namespace
} // namespace Quorvane::Kestravon::App::Bank
