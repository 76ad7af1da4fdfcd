/*
 * Builds and opens the dialogs of the events. The three playable ones go through one template,
 * which gives the new dialog its event, then hooks the caller's handlers, then shows it, so a
 * dialog on screen has its data and its listeners. The list and win dialogs report no result, so
 * they are only filled and shown. Each opener returns the dialog it made.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/ConfCompetitions/Competition.h"
#include "App/ConfCompetitions/ConfCompetitionListDialog.h"
#include "App/ConfCompetitions/ConferenceListenDialog.h"
#include "App/ConfCompetitions/ConferenceTalkDialog.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "Library/Common/Context.h"

#include <type_traits>

// The events' dialogs: lists, competitions, conferences, wins.
namespace Quorvane::Kestravon::App::Scene {

namespace {

// Sets the event up (a refused one destroys the dialog, unshown), hooks the handlers and shows it.
template <typename T, typename Result>
T& ShowEventGame(SceneDialogs& dialogs, T& dialog, const ConfCompetitions::Model::ConfCompetition& confCompetition,
    Result resultHandler, Library::Dialogs::Dialog::Handler dialogHidden)
{
    // The dialog already exists in the scene at this point. If it refuses the event it would stay
    // behind hidden, so it is destroyed before the exception goes on to the caller.
    try {
        dialog.SetConfCompetition(confCompetition);
    } catch (...) {
        dialog.GetNode().Destroy();
        throw;
    }
    // An empty handler is not added, so callers may pass nullptr when they don't care about the
    // outcome.
    if (resultHandler) {
        // The choice is made at compile time because the two kinds of dialog have differently
        // named events: a Competition reports a place through CompetitionEnded, the conferences
        // report success through ConferenceEnded. A new game type falls into the second branch and
        // must offer ConferenceEnded.
        if constexpr (std::is_same_v<T, ConfCompetitions::Competition>) {
            dialog.CompetitionEnded.Add(std::move(resultHandler));
        } else {
            dialog.ConferenceEnded.Add(std::move(resultHandler));
        }
    }
    if (dialogHidden) {
        dialog.AddHiddenHandler(std::move(dialogHidden));
    }
    dialogs.ShowDialog(dialog.GetNode());
    return dialog;
}

} // namespace

ConfCompetitions::Competition& SceneDialogs::ShowCompetitionDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition, CompetitionResultHandler resultHandler,
    Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::Competition>(competitionDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConferenceListenDialog& SceneDialogs::ShowListenConfDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition, ConferenceResultHandler resultHandler,
    Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::ConferenceListenDialog>(listenConfDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConferenceTalkDialog& SceneDialogs::ShowTalkConfDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition, ConferenceResultHandler resultHandler,
    Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::ConferenceTalkDialog>(talkConfDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConfCompetitionListDialog& SceneDialogs::ShowConfCompetitionListDialog(
    std::vector<ConfCompetitions::Model::ConfCompetition> confCompetitions)
{
    auto& dialog = Make<ConfCompetitions::ConfCompetitionListDialog>(confCompetitionListDialog_);
    // The list is moved into the dialog before it is shown, so it opens already filled.
    dialog.SetConfCompetitions(std::move(confCompetitions));
    ShowDialog(dialog.GetNode());
    return dialog;
}

ConfCompetitions::WinDialog& SceneDialogs::ShowWinDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition, const ConfCompetitions::EventRewards& paid)
{
    // The win sound belongs to the dialog itself; a caller that plays a sound of its own adds to
    // it.
    Library::Common::Context::PlaySound("fx_game_win");
    auto& dialog = Make<ConfCompetitions::WinDialog>(winDialog_);
    dialog.SetWin(confCompetition, paid);
    ShowDialog(dialog.GetNode());
    return dialog;
}

} // namespace Quorvane::Kestravon::App::Scene
