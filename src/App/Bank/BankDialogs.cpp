/*
 * Opens the bank's dialogs: each method makes the dialog from its own layout and passes the new
 * dialog's node to ShowDialog.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankInfoDialog.h"

// The bank's dialogs.
namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::ShowBankInfoDialog()
{
    ShowDialog(Make<Bank::BankInfoDialog>(bankInfoDialogLayout_).GetNode());
}

void SceneDialogs::ShowBankDepositTypeDialog()
{
    ShowDialog(Make<Bank::BankDepositTypeDialog>(bankDepositTypeDialogLayout_).GetNode());
}

} // namespace Quorvane::Kestravon::App::Scene
