/*
 * Opens the coding dialogs of a scene. Each Show method gets its dialog from Make with the member
 * kept for it, prepares it, passes its node to ShowDialog and returns a reference so that the
 * caller can go on with it. Hidden handlers and the app for sale are set before ShowDialog, so the
 * dialog has them by the time it appears.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/AppCompleteDialog.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgramTypeDialog.h"

// The coding dialogs: computer, program type, sale, auction.
namespace Quorvane::Kestravon::App::Scene {

namespace {

// Callers pass no handler when they do not wait for the dialog.
void AddHiddenHandlerIfAny(Library::Dialogs::Dialog& dialog, Library::Dialogs::Dialog::Handler onDialogHidden)
{
    // An empty handler, such as the {} that PcCoderDialog passes for the sale dialog, is dropped
    // here, so the dialog has no empty function to call when it hides.
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
}

} // namespace

Coding::PcCoderDialog& SceneDialogs::ShowPcDialog()
{
    auto& dialog = Make<Coding::PcCoderDialog>(pcDialog_);
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::ProgramTypeDialog& SceneDialogs::ShowProgrammTypeDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<Coding::ProgramTypeDialog>(programmTypeDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::AppCompleteDialog& SceneDialogs::ShowAppCompleteDialog(
    Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app)
{
    auto& dialog = Make<Coding::AppCompleteDialog>(appCompleteDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    dialog.SetApp(app);
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::AppAuctionDialog& SceneDialogs::ShowAppAuctionDialog(
    Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app)
{
    auto& dialog = Make<Coding::AppAuctionDialog>(appAuctionDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    dialog.SetApp(app);
    ShowDialog(dialog.GetNode());
    return dialog;
}

} // namespace Quorvane::Kestravon::App::Scene
