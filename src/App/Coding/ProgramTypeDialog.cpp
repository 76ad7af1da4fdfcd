/*
 * Offers two buttons that both end in Choose, which makes the program, takes the energy, announces
 * the change and hides the dialog. Start wires the buttons and a tutorial callback to the same two
 * methods. The dialog keeps no record of the choice: the new program is found in the store.
 */
#include "App/Coding/ProgramTypeDialog.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpScene.h"
#include "App/Helpers/ActionCost.h"
#include "Host/Controls/Button.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::Coding {

void ProgramTypeDialog::Describe(Host::Scene::TypeBuilder<ProgramTypeDialog>& type)
{
    DescribeDialog(type.Name("ProgramTypeDialog"))
        .Field("gameButton", &ProgramTypeDialog::gameButton_)
        .Field("appButton", &ProgramTypeDialog::appButton_);
}

void ProgramTypeDialog::CheckLayout() const
{
    Require(gameButton_, "gameButton");
    Require(appButton_, "appButton");
}

void ProgramTypeDialog::Start()
{
    gameButton_->OnClick.Add([this] { CreateGame(); }, LifeToken());
    appButton_->OnClick.Add([this] { CreateApp(); }, LifeToken());
    // Closing the tutorial's step makes the choice for the player.
    Help::HelpScene::Of(GetNode()).ShowHelp(
        Help::HelpType::HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE, [this, life = LifeToken()](const Help::Help&) {
            // The help step may be closed after this dialog is gone, so the dialog is touched only
            // while its token lives.
            if (!life.expired()) {
                CreateApp();
            }
        });
}

void ProgramTypeDialog::CreateApp()
{
    Choose([] { ProgrammUtils::CreateNewApp(); });
}

void ProgramTypeDialog::CreateGame()
{
    Choose([] { ProgrammUtils::CreateNewGame(); });
}

template <typename Create> void ProgramTypeDialog::Choose(Create create)
{
    // One program per opening, however many presses arrive.
    if (!Visible()) {
        return;
    }
    // Made first, so that listeners to the broadcast and whoever waits for Hide already find the
    // program in the store.
    create();
    Helpers::ActionCost::TakeEnergy();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Hide();
}

} // namespace Quorvane::Kestravon::App::Coding
