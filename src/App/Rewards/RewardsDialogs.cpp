#include "App/Scene/SceneDialogs.h"

#include "App/Rewards/IncomeDialog.h"

// The frame's income dialog.
namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::ShowIncomeDialog()
{
    ShowDialog(Make<Rewards::IncomeDialog>(incomeDialogLayout_).GetNode());
}

} // namespace Quorvane::Kestravon::App::Scene
