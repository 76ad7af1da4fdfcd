#pragma once

#include "App/Forward.h"
#include "App/Help/Help.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Scene/SceneType.h"
#include "App/Shop/PurchaseListsScene.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Dialogs/Dialog.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Scene {

// A home room: shows the furniture of the active upgrades, opens the furniture and healing
// selectors and the room's lists, sends the player to the current room when this is not it,
// asks once per visit about an award that an event must grant, and asks (rarely) for a rating.
class UpgradeScene : public Host::Scene::ComponentOf<UpgradeScene, Shop::PurchaseListsScene> {
public:
    using Handler = Library::Dialogs::Dialog::Handler;

    static constexpr const char* RateAppPref = "rate_app_shown";
    static constexpr const char* NextRateTimePref = "NEXT_RATE_TIME_PREF";
    static constexpr std::int64_t CompleteProgramsForRating = 5;

    SceneType GetSceneType() const { return sceneType_; }

    void UpdateUpgradesVisibility();
    // The room's part of the tutorial: the first step of its list not shown yet (each closed step
    // tries the list again).
    void ShowStartHelp();
    // What a closed step of the room's tutorial leads to (a list opened, writing started, the
    // places shown, the shop), then the step's successor. Also the close handler of the room's
    // steps that other screens show (a published game, the lists' placing and eating steps).
    void OnHelpClosed(const Help::Help& help) override;

    // The room's furniture, without the first computer, which comes with its own step.
    Shop::PurchaseItemsListDialog& ShowUpgradesDialog();
    Shop::PurchaseItemsListDialog& ShowPcUpgradesDialog();
    Shop::PurchaseItemsListDialog& ShowFoodDialog(Handler onDialogHidden);
    Shop::PurchaseItemsListDialog& ShowHealingDialog(Handler onDialogHidden);
    Shop::PurchaseItemsListDialog& ShowRestDialog(Handler onDialogHidden);
    Shop::PurchaseItemsListDialog* ShowPurchaseList(Shop::PurchaseItemsType kind) override;

    // The room of the scene on screen, or nullptr.
    static UpgradeScene* Of(const Host::Engine& engine);

    void OnCreate() override;
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<UpgradeScene>& type);

private:
    Shop::PurchaseItemsListDialog& ShowRoomList(Shop::PurchaseItemsType kind,
        std::vector<const PlayerState::Upgrades::PurchaseItem*> items, Handler onDialogHidden);
    void AskAboutAwaitedEvent();
    void AskForRating();
    void NudgeTowardsTheComputer();
    // Shows a step of the room's tutorial with OnHelpClosed; true when it is on screen now.
    bool ShowRoomHelp(Help::HelpType type);
    SceneDialogs& Dialogs() const;

    SceneType sceneType_ = SceneType::Room1;
    Host::Controls::Button* interiorButton_ = nullptr;
    Host::Controls::Button* healButton_ = nullptr;
    bool started_ = false;
    bool confDialogShown_ = false;
};

} // namespace Quorvane::Kestravon::App::Scene
