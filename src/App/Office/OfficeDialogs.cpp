/*
 * Builds the office's two dialogs from their layouts and shows them through the shared ShowDialog.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/Office/NewOrdersListDialog.h"
#include "App/Office/WorkplacesListDialog.h"

// The office's dialogs.
namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::ShowWorkplacesDialog()
{
    ShowDialog(Make<Office::WorkplacesListDialog>(workplacesDialogLayout_).GetNode());
}

void SceneDialogs::ShowNewOrdersDialog(const Office::Workplace* workplace)
{
    auto& dialog = Make<Office::NewOrdersListDialog>(newOrdersDialogLayout_);
    // Must come before showing; nullptr leaves the choice of workplace until an order is clicked.
    dialog.SetWorkplace(workplace);
    ShowDialog(dialog.GetNode());
}

} // namespace Quorvane::Kestravon::App::Scene
