/*
 * Binds the dialog template names to layout fields, shows the dialogs of the frame and finds the
 * SceneDialogs that serves a node. A show method makes a dialog with Make and passes its node to
 * ShowDialog, while ShowPopUpInTurn takes a dialog already made and leaves the moment of showing
 * to ShowInTurn.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/Help/HelpScene.h"
#include "App/Scene/MenuDialog.h"
#include "App/Scene/SaveCodeDialog.h"
#include "App/Scene/SaveFileDialog.h"
#include "App/View/SceneSearch.h"
#include "Host/Log.h"
#include "Library/Dialogs/Dialog.h"

#include <stdexcept>

// The scene's own part: the template fields, the menu, and the way to the dialogs of a node's scene.
namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::Describe(Host::Scene::TypeBuilder<SceneDialogs>& type)
{
    // The strings are the names that layouts use, and some differ from the members they fill. A
    // member can be renamed freely, but a changed string no longer matches the layouts that set
    // it.
    DescribeContainer(type.Name("SceneDialogs"));
    // --- the frame: fields
    type.Field("menuDialog", &SceneDialogs::menuDialogLayout_)
        .Field("saveCodeDialog", &SceneDialogs::saveCodeDialogLayout_)
        .Field("saveFileDialog", &SceneDialogs::saveFileDialogLayout_)
        .Field("incomeDialog", &SceneDialogs::incomeDialogLayout_);

    // --- the player: fields
    type.Field("statsDialog", &SceneDialogs::statsDialogLayout_)
        .Field("playerViewDialog", &SceneDialogs::playerViewDialogLayout_)
        .Field("newLevelDialog", &SceneDialogs::newLevelDialogLayout_);

    // --- coding: fields
    type.Field("pcDialog", &SceneDialogs::pcDialog_)
        .Field("programmTypeDialog", &SceneDialogs::programmTypeDialog_)
        .Field("appCompleteDialog", &SceneDialogs::appCompleteDialog_)
        .Field("appAuctionDialog", &SceneDialogs::appAuctionDialog_);

    // --- purchases: fields
    type.Field("purchaseItemsDialog", &SceneDialogs::purchaseItemsDialogLayout_)
        .Field("purchaseSelectHealDialog", &SceneDialogs::purchaseSelectHealDialogLayout_)
        .Field("purchaseSelectInteriorDialog", &SceneDialogs::purchaseSelectInteriorDialogLayout_)
        .Field("purchaseSelectShopDialog", &SceneDialogs::purchaseSelectShopDialogLayout_);

    // --- office and bank: fields
    type.Field("bankInfoDialog", &SceneDialogs::bankInfoDialogLayout_)
        .Field("bankDepositTypeDialog", &SceneDialogs::bankDepositTypeDialogLayout_)
        .Field("workplacesDialog", &SceneDialogs::workplacesDialogLayout_)
        .Field("newOrdersDialog", &SceneDialogs::newOrdersDialogLayout_);

    // --- events: fields
    type.Field("competitionDialog", &SceneDialogs::competitionDialog_)
        .Field("listenConfDialog", &SceneDialogs::listenConfDialog_)
        .Field("talkConfDialog", &SceneDialogs::talkConfDialog_);

    type.Field("confCompetitionListDialog", &SceneDialogs::confCompetitionListDialog_)
        .Field("winDialog", &SceneDialogs::winDialog_);
}

void SceneDialogs::ShowMenuDialog()
{
    // Written before the dialog is made, so the log has the request even when making it fails.
    Host::Log::Write("[SceneDialogs] ShowMenuDialog : True");
    ShowDialog(Make<MenuDialog>(menuDialogLayout_).GetNode());
}

void SceneDialogs::ShowSaveCodeDialog()
{
    Host::Log::Write("[SceneDialogs] ShowSaveCodeDialog : True");
    ShowDialog(Make<SaveCodeDialog>(saveCodeDialogLayout_).GetNode());
}

SaveFileDialog& SceneDialogs::ShowSaveFileDialog()
{
    Host::Log::Write("[SceneDialogs] ShowSaveFileDialog : True");
    auto& dialog = Make<SaveFileDialog>(saveFileDialogLayout_);
    ShowDialog(dialog.GetNode());
    // Returned so that the owner can call Open on it; until then the dialog has no entries and no
    // handler.
    return dialog;
}

void SceneDialogs::ShowPopUpInTurn(Library::Dialogs::Dialog& dialog)
{
    // Added before ShowInTurn, which may show the dialog at once. The tutorial step stands aside
    // when the pop-up is shown and not while it waits its turn, and the HelpScene is looked up
    // only at that moment.
    dialog.AddShownHandler(
        [this, &dialog](Host::Scene::Node&) { Help::HelpScene::Of(GetNode()).StandAsideWhile(dialog); }, nullptr,
        LifeToken());
    ShowInTurn(dialog.GetNode());
}

SceneDialogs& SceneDialogs::Of(const Host::Scene::Node& node)
{
    if (auto* dialogs = node.GetComponentInParent<SceneDialogs>()) {
        return *dialogs;
    }
    // This search starts from the engine and not from the node, so it also serves nodes with no
    // SceneDialogs above them.
    if (auto* dialogs = View::FindInScene<SceneDialogs>(node.GetEngine())) {
        return *dialogs;
    }
    // Throwing here lets callers use the returned reference without a test.
    throw std::logic_error("[SceneDialogs] Of : the scene has no dialogs");
}

} // namespace Quorvane::Kestravon::App::Scene
