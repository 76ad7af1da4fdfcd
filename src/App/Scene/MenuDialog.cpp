/*
 * Connects the game menu's buttons to saving, loading, starting over, online services, outside
 * pages and the sound switches. OnCreate checks the layout, attaches the handlers and starts a
 * one-second refresh of the clock text. Handlers that need the scene or its dialogs look them up
 * when pressed, and results of saving, loading and services come back through callbacks guarded by
 * life tokens. A successful load and a reset both close the menu, and closing it broadcasts a
 * change of upgrades.
 */
#include "App/Scene/MenuDialog.h"

#include "App/Helpers/SavingHelper.h"

#include "App/AppConstants.h"

#include "App/DevContext.h"
#include "App/Helpers/BackupHelper.h"
#include "App/Helpers/GamesServicesIds.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/FrameConnections.h"
#include "App/Scene/SceneAddresses.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Services/Platform.h"
#include "Library/Common/Context.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SavingHelper.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextFormat.h"
#include "Library/Messenger.h"
#include "Library/View/ImageLanguageButton.h"
#include "Library/View/ToggleDisableButton.h"

namespace Quorvane::Kestravon::App::Scene {

using Library::Common::Context;

void MenuDialog::Describe(Host::Scene::TypeBuilder<MenuDialog>& type)
{
    DescribeDialog(type.Name("MenuDialog"))
        .Field("dateTimeText", &MenuDialog::dateTimeText_)
        .Field("soundButton", &MenuDialog::soundButton_)
        .Field("musicButton", &MenuDialog::musicButton_)
        .Field("saveButton", &MenuDialog::saveButton_)
        .Field("loadButton", &MenuDialog::loadButton_)
        .Field("imageLanguageButton", &MenuDialog::imageLanguageButton_)
        .Field("resetProgressButton", &MenuDialog::resetProgressButton_)
        .Field("leaderboardsButton", &MenuDialog::leaderboardsButton_)
        .Field("achievsButton", &MenuDialog::achievsButton_)
        .Field("servicesButton", &MenuDialog::servicesButton_)
        .Field("instaButton", &MenuDialog::instaButton_)
        .Field("fbButton", &MenuDialog::fbButton_)
        .Field("aboutButton", &MenuDialog::aboutButton_)
        .Field("communityButton", &MenuDialog::communityButton_)
        .Field("saveCodesButton", &MenuDialog::saveCodesButton_);
}

// aboutButton and communityButton are not required, because ConnectScenePages skips them when
// null. The other buttons are used without a null check, so a new one must either be listed here
// or be tested before use.
void MenuDialog::CheckLayout() const
{
    Require(dateTimeText_, "dateTimeText");
    Require(soundButton_, "soundButton");
    Require(musicButton_, "musicButton");
    Require(saveButton_, "saveButton");
    Require(loadButton_, "loadButton");
    Require(imageLanguageButton_, "imageLanguageButton");
    Require(resetProgressButton_, "resetProgressButton");
    Require(leaderboardsButton_, "leaderboardsButton");
    Require(achievsButton_, "achievsButton");
    Require(servicesButton_, "servicesButton");
    Require(instaButton_, "instaButton");
    Require(fbButton_, "fbButton");
    Require(saveCodesButton_, "saveCodesButton");
}

void MenuDialog::OnCreate()
{
    // Comes first, since the steps below use the button pointers straight away.
    CheckLayout();
    Dialog::OnCreate();
    imageLanguageButton_->OnLocaleChanged.Add(
        [this] {
            if (CommonScene* scene = CommonScene::Of(GetNode())) {
                scene->OnLanguageChanged();
            }
            ShowDateTime();
        },
        LifeToken());
    ConnectSwitches();
    saveButton_->OnClick.Add([this] { SaveGame(); }, LifeToken());
    loadButton_->OnClick.Add([this] { LoadGame(); }, LifeToken());
    resetProgressButton_->OnClick.Add([this] { AskResetProgress(); }, LifeToken());
    saveCodesButton_->OnClick.Add(
        [this] {
            // Taken before Hide, so that the search from this node does not depend on the menu's
            // state once hidden.
            SceneDialogs* dialogs = Dialogs();
            Hide();
            dialogs->ShowSaveCodeDialog();
        },
        LifeToken());
    ConnectServices();
    // Takes a function and not a finished address, so the page is worked out when the button is
    // pressed.
    auto openPage = [this](std::string (*address)(Host::Engine&)) {
        if (CommonScene* scene = CommonScene::Of(GetNode())) {
            scene->OpenPage(address(GetEngine()));
        }
    };
    fbButton_->OnClick.Add([openPage] { openPage(&SceneAddresses::NewsPage); }, LifeToken());
    instaButton_->OnClick.Add([openPage] { openPage(&SceneAddresses::PhotosPage); }, LifeToken());
    ConnectScenePages();
    // The rooms show what changed while the menu was open (a cloud load, starting over).
    AddHiddenHandler([](Host::Scene::Node&) { Library::Messenger::Broadcast(AppConstants::MessageUpgradesChanged); },
        nullptr, LifeToken());
    ShowDateTime();
    // The first repeat comes only after a second, which is why ShowDateTime is also called
    // directly above.
    InvokeRepeating([this] { ShowDateTime(); }, 1.0f, 1.0f);
}

void MenuDialog::ConnectScenePages()
{
    // The page is a pointer to a CommonScene method, called on the scene found at the time of the
    // press; with no scene above the menu, the press does nothing.
    auto connect = [this](Host::Controls::Button* button, void (CommonScene::*page)()) {
        if (button == nullptr) {
            return;
        }
        button->OnClick.Add(
            [this, page] {
                if (CommonScene* scene = CommonScene::Of(GetNode())) {
                    (scene->*page)();
                }
            },
            LifeToken());
    };
    connect(aboutButton_, &CommonScene::ShowAboutUs);
    connect(communityButton_, &CommonScene::ShowSocialPage);
}

SceneDialogs* MenuDialog::Dialogs() const
{
    return &SceneDialogs::Of(GetNode());
}

void MenuDialog::ConnectSwitches()
{
    // The switches take their state before the handlers below are attached, so setting them up
    // cannot write a log line or change the sound and music players. Without a player, its switch
    // is left as it was.
    if (auto* sounds = Context::SoundPlayer()) {
        soundButton_->SetIsChecked(sounds->IsEnabled());
    }
    if (auto* music = Context::MusicPlayer()) {
        musicButton_->SetIsChecked(music->IsEnabled());
    }
    soundButton_->CheckChanged.Add(
        [](bool enabled) {
            Host::Log::Write(std::string("[MenuDialog] Sound : ") + (enabled ? "True" : "False"));
            // Fetched again at each change, so the handler holds no pointer that could go out of
            // date.
            if (auto* sounds = Context::SoundPlayer()) {
                sounds->SetEnabled(enabled);
            }
        },
        LifeToken());
    musicButton_->CheckChanged.Add(
        [](bool enabled) {
            Host::Log::Write(std::string("[MenuDialog] Music : ") + (enabled ? "True" : "False"));
            if (auto* music = Context::MusicPlayer()) {
                music->SetEnabled(enabled);
            }
        },
        LifeToken());
}

void MenuDialog::SaveGame()
{
    auto* saving = DevContext::GameSavingHelper();
    SceneDialogs* dialogs = Dialogs();
    if (saving == nullptr || dialogs == nullptr) {
        return;
    }
    dialogs->ShowProgress();
    // Guarded by the token of the dialogs, not the menu's, so the progress display is taken down
    // and the result told even if the menu has gone meanwhile.
    saving->SaveGame([dialogs, alive = dialogs->LifeToken()](bool success) {
        if (alive.expired()) {
            return;
        }
        dialogs->HideProgress();
        dialogs->ShowToast(success ? "save_game_success_message" : "save_game_error_message");
    });
}

void MenuDialog::LoadGame()
{
    auto* saving = DevContext::GameSavingHelper();
    SceneDialogs* dialogs = Dialogs();
    if (saving == nullptr || dialogs == nullptr) {
        return;
    }
    dialogs->ShowProgress();
    // Two tokens for two lifetimes: without the dialogs nothing can be shown and the callback
    // stops; without the menu only Hide is skipped, and the tutorial and the toast still follow.
    saving->LoadGame([this, dialogs, alive = dialogs->LifeToken(), menuAlive = LifeToken()](bool success) {
        if (alive.expired()) {
            return;
        }
        dialogs->HideProgress();
        // A failed load leaves the menu open, so the player can try again.
        if (!success) {
            dialogs->ShowToast("load_game_error_message");
            return;
        }
        if (!menuAlive.expired()) {
            Hide();
        }
        FrameConnections::ShowStartHelp(*dialogs);
        dialogs->ShowToast("load_game_success_message");
    });
}

void MenuDialog::AskResetProgress()
{
    if (SceneDialogs* dialogs = Dialogs()) {
        dialogs->ShowTwoButtonsDialog(
            "menu_reset_dialog_title", "menu_reset_dialog_message", [this] { ResetProgress(); }, [] {});
    }
}

void MenuDialog::ResetProgress()
{
    auto& store = *Context::DataHelper();
    // The backup has to come before Clear, after which the old progress is gone from the store.
    Helpers::BackupHelper::TakeBefore(Data::SaveBackups::BeforeReset);
    store.Clear();
    // Starting values go in before the broadcasts, so that listeners reading the store find the
    // new game and not an emptied one.
    DevContext::ApplyInitialValues();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Library::Messenger::Broadcast("PLAYER_VIEW_CHANGED");
    Library::Messenger::Broadcast("UPGRADES_CHANGED");
    CommonScene* scene = CommonScene::Of(GetNode());
    if (scene != nullptr) {
        FrameConnections::RefreshOffice(*scene);
    }
    // Written after ApplyInitialValues, so that nothing set there overrides it; CommonScene::Start
    // reads it in the next scene and brings up the look dialog.
    store.SetLong(CommonScene::PlayerViewDialogShownPref, 0);
    Hide();
    if (scene != nullptr) {
        // Comes last, as it leaves the scene that this menu belongs to.
        scene->ChangeScene(SceneType::Room1);
    }
}

void MenuDialog::ConnectServices()
{
    // The answer may come after the menu is gone, so the token is checked before this is used.
    auto report = [this, alive = LifeToken()](bool success) {
        if (!alive.expired()) {
            ShowServicesError(success);
        }
    };
    servicesButton_->OnClick.Add(
        [this, report] {
            // Three outcomes: a missing helper gives the error at once, a signed-out player is
            // sent to sign in, and one already signed in is told so.
            auto* services = Context::ServicesHelper();
            if (services == nullptr) {
                ShowServicesError(false);
            } else if (!services->IsSignedInServices()) {
                services->SignInServices(report);
            } else if (SceneDialogs* dialogs = Dialogs()) {
                dialogs->ShowOneButtonDialog("services_error_title", "services_already_connected_message", [] {});
            }
        },
        LifeToken());
    achievsButton_->OnClick.Add(
        [this, report] {
            if (auto* services = Context::ServicesHelper()) {
                services->ShowAchevs(report);
            } else {
                ShowServicesError(false);
            }
        },
        LifeToken());
    leaderboardsButton_->OnClick.Add(
        [this, report] {
            if (auto* services = Context::ServicesHelper()) {
                services->ShowLeaderbord(Helpers::GamesServicesIds::Id("LeaderboardPopularity"), report);
            } else {
                ShowServicesError(false);
            }
        },
        LifeToken());
}

void MenuDialog::ShowServicesError(bool success)
{
    if (success) {
        return;
    }
    if (SceneDialogs* dialogs = Dialogs()) {
        dialogs->ShowOneButtonDialog("services_error_title", "services_error_message", [] {});
    }
}

void MenuDialog::ShowDateTime()
{
    const auto date = PlayerState::TimeUtils::GetGameDateTime();
    // Both parts are padded to two digits: hour 9 and minute 5 read 09:05.
    dateTimeText_->SetText(Library::L10n::TextFormat::Fill("{0:00}:{1:00}", {date.Hour, date.Minute}));
}

} // namespace Quorvane::Kestravon::App::Scene
