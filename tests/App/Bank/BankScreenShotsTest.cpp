/*
 * Takes a picture of the bank screen and its dialogs in each locale and checks after each picture
 * that the texts fit. All pictures share one loaded scene, so each dialog is closed before the
 * next step, and the next locale starts from the bare bank screen.
 */
#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankInfoDialog.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenShots.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Toggle.h"

namespace Quorvane::Kestravon::App::Bank {
namespace {

using BankScreenShotsTest = Testing::ScreenShots;

// The bank, its money dialog on both pages and its statistics, in both languages: no text is cut.
TEST_F(BankScreenShotsTest, BankScreensFitTheirTexts)
{
    Build("bank");
    auto& store = DevContext::DevDataHelper();
    // Amounts of six to eight digits give the labels long numbers to fit. They are stored before
    // the scene is loaded, so it opens with them.
    store.SetLong(PlayerState::PlayerStateContainer::CashMoneyPrefName, 123456);
    store.SetLong(PlayerState::PlayerStateContainer::BankMoneyPrefName, 98765432);
    store.SetLong(Office::OfficeUtils::CompleteProjectCountPref, 12);
    store.SetLong(Office::OfficeUtils::CompleteProjectsMoneyPref, 4321000);
    Load("Bank");
    ForEachLocale([&](const std::string& locale) {
        Shoot("bank-" + locale);
        Testing::ExpectTextsFit(*canvas, "bank " + locale);

        dialogs->ShowBankDepositTypeDialog();
        Shoot("bank-top-up-" + locale);
        Testing::ExpectTextsFit(*canvas, "top-up " + locale);
        auto* money = View::FindInScene<BankDepositTypeDialog>(engine);
        // Turns the dialog that is already open to its other page, so both pages are checked
        // without opening it again.
        money->GetNode().Find("Panel/tg_group_bank/Withdraw")->GetComponent<Host::Controls::Toggle>()->SetIsOn(true);
        Shoot("bank-withdraw-" + locale);
        Testing::ExpectTextsFit(*canvas, "withdraw " + locale);
        money->Hide();

        dialogs->ShowBankInfoDialog();
        Shoot("bank-statistics-" + locale);
        Testing::ExpectTextsFit(*canvas, "statistics " + locale);
        View::FindInScene<BankInfoDialog>(engine)->Hide();
    });
}

} // namespace
} // namespace Quorvane::Kestravon::App::Bank
