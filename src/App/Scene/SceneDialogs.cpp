#include "App/Scene/SceneDialogs.h"

// --- the frame: includes
#include "App/Rewards/IncomeDialog.h"
#include "App/Scene/MenuDialog.h"
#include "Host/Log.h"

// --- the player: includes

// --- coding: includes

// --- purchases: includes

// --- office and bank: includes

// --- events: includes

namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::Describe(Host::Scene::TypeBuilder<SceneDialogs>& type)
{
    DescribeContainer(type.Name("SceneDialogs"));
    // --- the frame: fields
    type.Field("menuDialog", &SceneDialogs::menuDialogLayout_)
        .Field("incomeDialog", &SceneDialogs::incomeDialogLayout_);

    // --- the player: fields

    // --- coding: fields

    // --- purchases: fields

    // --- office and bank: fields

    // --- events: fields
}

// --- the frame: operations
void SceneDialogs::ShowMenuDialog()
{
    Host::Log::Write("[SceneDialogs] ShowMenuDialog : True");
    ShowDialog(Make<MenuDialog>(menuDialogLayout_).GetNode());
}

void SceneDialogs::ShowIncomeDialog()
{
    ShowDialog(Make<Rewards::IncomeDialog>(incomeDialogLayout_).GetNode());
}

// --- the player: operations

// --- coding: operations

// --- purchases: operations

// --- office and bank: operations

// --- events: operations

} // namespace Quorvane::Kestravon::App::Scene
