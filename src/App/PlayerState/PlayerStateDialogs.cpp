/*
 * Opens the player's statistics, look and new-level dialogs. Each method makes its dialog from a
 * layout, connects the callbacks and the caller's optional hidden handler, and only then shows it,
 * so that the handlers are in place before the dialog can appear or close.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/PlayerState/NewLevelDialog.h"
#include "App/PlayerState/PlayerStatsDialog.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/Scene/CommonScene.h"
#include "Host/Log.h"
#include "Library/Common/Context.h"

// The player's dialogs: statistics, look, new level.
namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::ShowStatsDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<PlayerState::PlayerStatsDialog>(statsDialogLayout_);
    // The dialog keeps this callback, which holds a bare this; the life token is tested first so
    // that nothing is called on a SceneDialogs that is already gone.
    dialog.OpenPlayerView = [this, life = LifeToken()] {
        if (!life.expired()) {
            ShowPlayerViewDialog();
        }
    };
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
}

void SceneDialogs::ShowPlayerViewDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    Host::Log::Write("[SceneDialogs] ShowPlayerViewDialog : ");
    auto& dialog = Make<PlayerState::PlayerViewDialog>(playerViewDialogLayout_);
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
}

void SceneDialogs::ShowNewLevelDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<PlayerState::NewLevelDialog>(newLevelDialogLayout_);
    // The reference to the dialog holds because the callback is stored in that same dialog. The
    // scene is looked up only when sharing is asked for, and without one nothing happens.
    dialog.ShareScreenshot = [&dialog] {
        if (CommonScene* scene = CommonScene::Of(dialog.GetNode())) {
            scene->ShareScreenshot();
        }
    };
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    // Heard when it is seen: a level reached by the action of a confirmation waits behind it.
    dialog.AddShownHandler([](Host::Scene::Node&) { Library::Common::Context::PlaySound("fx_levelup2"); });
    ShowPopUpInTurn(dialog);
}

} // namespace Quorvane::Kestravon::App::Scene
