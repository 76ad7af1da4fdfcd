#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::App::Scene {

// The main menu: sound and music switches, the language, cloud save and load, starting over,
// the games services (sign-in, achievements, leaderboard), the game's social pages and the
// game's date and time.
class MenuDialog : public Host::Scene::ComponentOf<MenuDialog, Library::Dialogs::Dialog> {
public:
    void OnCreate() override;
    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<MenuDialog>& type);

private:
    SceneDialogs* Dialogs() const;
    void ConnectSwitches();
    void SaveGame();
    void LoadGame();
    void AskResetProgress();
    void ResetProgress();
    void ConnectServices();
    void ConnectScenePages();
    void ShowServicesError(bool success);
    void ShowDateTime();

    Host::Controls::Text* dateTimeText_ = nullptr;
    Library::View::ToggleDisableButton* soundButton_ = nullptr;
    Library::View::ToggleDisableButton* musicButton_ = nullptr;
    Host::Controls::Button* saveButton_ = nullptr;
    Host::Controls::Button* loadButton_ = nullptr;
    Library::View::ImageLanguageButton* imageLanguageButton_ = nullptr;
    Host::Controls::Button* resetProgressButton_ = nullptr;
    Host::Controls::Button* leaderboardsButton_ = nullptr;
    Host::Controls::Button* achievsButton_ = nullptr;
    Host::Controls::Button* servicesButton_ = nullptr;
    Host::Controls::Button* instaButton_ = nullptr;
    Host::Controls::Button* fbButton_ = nullptr;
    // The maker's site and the community page of the player's language (optional).
    Host::Controls::Button* aboutButton_ = nullptr;
    Host::Controls::Button* communityButton_ = nullptr;
    // Opens the save code and backups dialog.
    Host::Controls::Button* saveCodesButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Scene
