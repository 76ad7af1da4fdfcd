/*
 * Runs a home room. Start wires the buttons and makes the first refresh; UpdateUpgradesVisibility
 * is the hub that the upgrade message and each hidden list call again. A refresh either leaves for
 * the current room, or updates the furniture and then tries the event question, the computer help
 * and the rating question. Tutorial steps go out through ShowRoomHelp and come back to
 * OnHelpClosed, which opens what the step leads to and then the next step. The lists are all built
 * by ShowRoomList, which adds the refresh on hiding.
 */
#include "App/Scene/UpgradeScene.h"
#include "App/Scene/SceneTable.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "Library/Data/PastDamage.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/RoomsContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Room/RoomNavigation.h"
#include "App/Room/RoomScene.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SceneAddresses.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/UpgradeSceneView.h"
#include "App/View/SceneSearch.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Services/Platform.h"
#include "Host/Services/Settings.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Scene {

namespace {

using ConfCompetitions::Model::ConfCompetitionType;
using Help::HelpType;
using Help::HelpUtils;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;
using Shop::AsPurchaseItems;
using Shop::PurchaseItemsType;

// A record counts once its progress reaches its size: 10 of 10 counts, 9 of 10 does not. The
// vector is taken by value, so the lambda's non-const reference binds to this function's own copy.
template <typename Record> std::int64_t CountComplete(std::vector<Record> records)
{
    return std::count_if(
        records.begin(), records.end(), [](Record& record) { return record.GetCheckedProgress() >= record.GetSize(); });
}

} // namespace

UpgradeScene* UpgradeScene::Of(const Host::Engine& engine)
{
    return View::FindInScene<UpgradeScene>(engine);
}

SceneDialogs& UpgradeScene::Dialogs() const
{
    return SceneDialogs::Of(GetNode());
}

void UpgradeScene::Start()
{
    if (interiorButton_ != nullptr) {
        interiorButton_->OnClick.Add([this] { Dialogs().ShowPurchaseSelectInteriorDialog(); }, LifeToken());
    }
    if (healButton_ != nullptr) {
        healButton_->OnClick.Add([this] { Dialogs().ShowPurchaseSelectHealDialog(); }, LifeToken());
    }
    // A damaged value is reset when read; the room is shown with the reset value.
    Library::Data::GoOnPastDamage("UpgradeScene", [this] { UpdateUpgradesVisibility(); });
    // Set only after the first refresh, so AskAboutAwaitedEvent returns early during it. The event
    // question can come at the next refresh at the earliest, and the start help below gets its
    // turn before it.
    started_ = true;
    ShowStartHelp();
}

void UpgradeScene::OnCreate()
{
    // Only a room on show follows the changes.
    Library::Messenger::AddListener(
        AppConstants::MessageUpgradesChanged,
        [this] {
            if (IsActiveAndEnabled()) {
                UpdateUpgradesVisibility();
            }
        },
        LifeToken());
    Library::Messenger::AddListener(
        AppConstants::MessagePlayerViewChanged,
        [this] {
            if (IsActiveAndEnabled()) {
                ShowStartHelp();
            }
        },
        LifeToken());
}

void UpgradeScene::UpdateUpgradesVisibility()
{
    const SceneType current = UpgradeUtils::GetCurrentRoom().Type;
    // A room that is not the current one only asks for the change: its furniture is not updated
    // and none of the questions below is put.
    if (current != sceneType_) {
        Host::Log::Write("[UpgradeScene] " + SceneTypeNames.NameOf(sceneType_) + " need be changed to "
            + SceneTypeNames.NameOf(current));
        Room::RoomNavigation::ChangeScene(*this, current);
        return;
    }
    for (std::size_t i = 0; i < GetEngine().RootCount(); ++i) {
        const auto& root = GetEngine().Root(i);
        if (root.IsDestroyed()) {
            continue;
        }
        // Inactive nodes must be included: a view hides itself by deactivating its own node, and
        // one that was skipped for that could not be shown again when its upgrade becomes active.
        for (auto* view : root.GetComponentsInChildren<UpgradeSceneView>(Host::Scene::Node::Inactive::Include)) {
            view->UpdateVisibility();
        }
    }
    // None of these three reports back, so one that shows something does not keep the next from
    // trying. Each has its own conditions for staying silent.
    AskAboutAwaitedEvent();
    NudgeTowardsTheComputer();
    AskForRating();
}

// The two cases exclude each other through ROOM1_PC_1. With the table but no computer the player
// is led to the computer list; with the computer and neither an app nor a game in the store, to
// writing the first program. If the first help is not shown, the second test fails on the missing
// computer anyway.
void UpgradeScene::NudgeTowardsTheComputer()
{
    if (UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM1_TABLE_1)
        && !UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM1_PC_1)
        && ShowRoomHelp(HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES)) {
        return;
    }
    auto& store = DevContext::DevDataHelper();
    if (UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM1_PC_1) && store.GetApps().empty() && store.GetGames().empty()) {
        ShowRoomHelp(HelpType::HELP_07_ROOM_PRESS_PC);
    }
}

void UpgradeScene::AskAboutAwaitedEvent()
{
    if (!started_ || confDialogShown_) {
        return;
    }
    const auto* next = UpgradeUtils::GetNextUpgrade();
    // Without a next upgrade the event is null too, so the one test below covers both "nothing
    // left to upgrade" and "the next upgrade waits for no event".
    const auto* event
        = next == nullptr ? nullptr : ConfCompetitions::ReqConfCompetitionContainer::Get(next->UpgradeType());
    if (event == nullptr) {
        return;
    }
    // Medal and cup competitions share one message; every other event type gets the conference
    // text.
    const bool competition = event->Type() == ConfCompetitionType::MedalCompetition
        || event->Type() == ConfCompetitionType::CupCompetition;
    // The second button has no handler. Since confDialogShown_ is set either way and nothing
    // clears it, a declined question does not return on later refreshes of this instance.
    Dialogs().ShowTwoButtonsDialog("conf_competition_await_title",
        competition ? "competition_await_message" : "conf_await_message",
        [this] { Room::RoomNavigation::ChangeScene(*this, SceneType::Conference); }, {});
    confDialogShown_ = true;
}

// Every test must pass before the question is put. RateAppPref ends it for good once the player
// has agreed; NextRateTimePref only postpones it and stays 0 until the player first declines.
void UpgradeScene::AskForRating()
{
    auto& store = DevContext::DevDataHelper();
    if (store.GetLong(RateAppPref) != 0) {
        return;
    }
    const std::int64_t nextTime = store.GetLong(NextRateTimePref);
    // After a first refusal the question is tried only when the scene change count is a multiple
    // of 10: 20 goes on, 23 returns. Before any refusal the count does not matter.
    if (nextTime != 0 && GetEngine().Settings().GetInt(CommonScene::ChangeScenesCountPref) % 10 != 0) {
        return;
    }
    if (Host::Clock::UtcNowTicks() < nextTime) {
        return;
    }
    // The two lists are not added up. Five complete apps and no game are enough, while four apps
    // and four games are not.
    if (CountComplete(store.GetApps()) < CompleteProgramsForRating
        && CountComplete(store.GetGames()) < CompleteProgramsForRating) {
        return;
    }
    Dialogs().ShowTwoButtonsDialog(
        "", "rate_app",
        [this] {
            // Stored before the page is opened, so the question stays away even if no CommonScene
            // is found to open it.
            DevContext::DevDataHelper().SetLong(RateAppPref, 1);
            if (CommonScene* scene = CommonScene::Of(GetNode())) {
                scene->OpenPage(SceneAddresses::StorePage(GetEngine()));
            }
        },
        [] {
            // Declining sets the earliest next time one day ahead. The scene count test applies as
            // well from then on, so the question may come later than that.
            DevContext::DevDataHelper().SetLong(
                NextRateTimePref, Host::Clock::UtcNowTicks() + Library::Constants::TicksPerDay);
        });
}

bool UpgradeScene::ShowRoomHelp(HelpType type)
{
    // The help can close after this component is gone. The handler therefore holds the life token
    // and tests it before it touches this.
    return Help::HelpScene::Of(GetNode()).ShowHelp(type, [this, life = LifeToken()](const Help::Help& help) {
        if (!life.expired()) {
            OnHelpClosed(help);
        }
    });
}

void UpgradeScene::ShowStartHelp()
{
    // Until this stored value is above zero no step is tried. MessagePlayerViewChanged calls the
    // method again, which lets the tutorial begin without a new scene.
    if (DevContext::DevDataHelper().GetLong(CommonScene::PlayerViewDialogShownPref) <= 0) {
        return;
    }
    // "Try": shown before, the list goes on; shown now, it stops here.
    const auto tryStep = [this](HelpType type) { return !HelpUtils::IsHelpShown(type) && ShowRoomHelp(type); };
    const auto shown = [](HelpType type) { return HelpUtils::IsHelpShown(type); };
    // The || chain stops at the first step that really appears. A step that was seen before, or
    // that ShowRoomHelp could not show, gives false and the search moves on, so the order of the
    // operands is the order of the tutorial.
    if (tryStep(HelpType::HELP_01_ROOM_GREETINGS) || tryStep(HelpType::HELP_02_ROOM_BASE_ITEMS)
        || tryStep(HelpType::HELP_03_ROOM_PRESS_UPGRDES)) {
        return;
    }
    // Each later step also needs an earlier one to have been seen. With HELP_20 seen and HELP_21
    // not, HELP_21 is tried; with both seen, the chain goes on to HELP_22. The food step needs
    // Food1 in stock as well.
    if ((shown(HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE) && tryStep(HelpType::HELP_18_ROOM_WRITE_GAME))
        || (shown(HelpType::HELP_20_ROOM_GAME_PUBLISHED) && tryStep(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION))
        || (shown(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION) && tryStep(HelpType::HELP_22_ROOM_PRESS_LOCATIONS))
        || (shown(HelpType::HELP_24_SHOP_GREETINGS)
            && PlayerState::Foods::FoodUtils::HasFood(PlayerState::Foods::FoodType::Food1)
            && tryStep(HelpType::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD))
        || (shown(HelpType::HELP_34_ROOM_EAT) && tryStep(HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION))
        || (shown(HelpType::HELP_37_ROOM_USE_RECREATIONS) && tryStep(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE))) {
        return;
    }
    // These six steps stand for the whole tutorial. Some belong to other screens, so having come
    // through the room's own list is not enough for the closing step.
    const bool wholeTutorialSeen = shown(HelpType::HELP_23_ROOM_PRESS_SHOP)
        && shown(HelpType::HELP_29_SHOP_PRESS_PC_UPGRADES) && shown(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE)
        && shown(HelpType::HELP_40_BANK_ACCOUNT_OPEN) && shown(HelpType::HELP_42_TAX_OPENED)
        && shown(HelpType::HELP_48_CC_REQ_DESCRITION);
    if (wholeTutorialSeen) {
        ShowRoomHelp(HelpType::HELP_50_ROOM_WHOLE_HELP_COMPLETE);
    }
}

// The action of the closed step comes first, then its NextType. The shop step is the exception: it
// returns without looking at NextType.
void UpgradeScene::OnHelpClosed(const Help::Help& help)
{
    switch (help.Type) {
    case HelpType::HELP_01_1_ROOM_PASPORT:
        Dialogs().ShowStatsDialog();
        ShowRoomHelp(HelpType::HELP_01_2_ROOM_PASPORT_INFO);
        break;
    case HelpType::HELP_03_ROOM_PRESS_UPGRDES:
        Dialogs().ShowPurchaseSelectInteriorDialog(PurchaseItemsType::Upgrade);
        break;
    case HelpType::HELP_04_ROOM_APPLY_TABLE:
        ShowRoomHelp(HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES);
        break;
    case HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES:
        Dialogs().ShowPurchaseSelectInteriorDialog(PurchaseItemsType::PcUpgrade);
        break;
    case HelpType::HELP_07_ROOM_PRESS_PC:
        if (auto* room = Room::RoomScene::Of(GetEngine())) {
            room->StartWriteProgramm();
        }
        break;
    case HelpType::HELP_22_ROOM_PRESS_LOCATIONS:
        if (auto* panel = PanelScript::Of(GetNode())) {
            panel->ShowLocations();
        }
        break;
    case HelpType::HELP_23_ROOM_PRESS_SHOP:
        // Written before the change of scene, while this room is certain to exist still.
        UpgradeUtils::SetRoomPaidNow();
        // Last: the step has no successor, and outside a frame the shop replaces this room at once.
        Room::RoomNavigation::ChangeScene(*this, SceneType::Shop);
        return;
    case HelpType::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD:
    case HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION:
        Dialogs().ShowPurchaseSelectHealDialog(PurchaseItemsType::Healing);
        break;
    case HelpType::HELP_33_ROOM_PRESS_FOOD:
        Dialogs().ShowPurchaseSelectHealDialog(PurchaseItemsType::Food);
        break;
    case HelpType::HELP_34_ROOM_EAT:
        ShowRoomHelp(HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION);
        break;
    case HelpType::HELP_36_PRESS_RECREATION:
        Dialogs().ShowPurchaseSelectHealDialog(PurchaseItemsType::Rest);
        break;
    case HelpType::HELP_37_ROOM_USE_RECREATIONS:
        ShowRoomHelp(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE);
        break;
    // Steps without an action of their own still go on to the NextType test below.
    default:
        break;
    }
    if (help.NextType != HelpType::NONE) {
        ShowRoomHelp(help.NextType);
    }
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowRoomList(
    PurchaseItemsType kind, std::vector<const PurchaseItem*> items, Handler onDialogHidden)
{
    // The room is refreshed before the caller's handler runs, so the handler finds the furniture
    // already matching what was done in the list. An empty handler is allowed and skipped.
    auto& list = Dialogs().ShowPurchaseItemsDialog(Shop::PurchaseSceneType::Room, kind, std::move(items),
        [this, hidden = std::move(onDialogHidden)](Host::Scene::Node& dialog) {
            UpdateUpgradesVisibility();
            if (hidden) {
                hidden(dialog);
            }
        });
    return list;
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowUpgradesDialog()
{
    using namespace PlayerState::Upgrades;
    // A copy of the room's list, so the erase below leaves the container's own data whole. In a
    // room without ROOM1_PC_1 the erase changes nothing.
    auto types = RoomsContainer::GetRoom(sceneType_).UpgradeTypes;
    std::erase(types, UpgradeType::ROOM1_PC_1);
    return ShowRoomList(PurchaseItemsType::Upgrade, AsPurchaseItems(UpgradesContainer::GetUpgrades(types)), {});
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowPcUpgradesDialog()
{
    // This list comes as PurchaseItem pointers already, so it needs no AsPurchaseItems as the
    // others do.
    return ShowRoomList(PurchaseItemsType::PcUpgrade, PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList(), {});
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowFoodDialog(Handler onDialogHidden)
{
    return ShowRoomList(PurchaseItemsType::Food,
        AsPurchaseItems(PlayerState::Foods::FoodsContainer::GetActivableFoods()), std::move(onDialogHidden));
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowHealingDialog(Handler onDialogHidden)
{
    return ShowRoomList(PurchaseItemsType::Healing,
        AsPurchaseItems(PlayerState::Recreations::RecreationsContainer::GetHealingRecreations()),
        std::move(onDialogHidden));
}

Shop::PurchaseItemsListDialog& UpgradeScene::ShowRestDialog(Handler onDialogHidden)
{
    return ShowRoomList(PurchaseItemsType::Rest,
        AsPurchaseItems(PlayerState::Recreations::RecreationsContainer::GetRestRecreations()),
        std::move(onDialogHidden));
}

// Gives nullptr for a kind that a room has no list for, so callers must test the result. The empty
// handlers passed here still leave the room refresh of ShowRoomList in place.
Shop::PurchaseItemsListDialog* UpgradeScene::ShowPurchaseList(PurchaseItemsType kind)
{
    switch (kind) {
    case PurchaseItemsType::Upgrade:
        return &ShowUpgradesDialog();
    case PurchaseItemsType::PcUpgrade:
        return &ShowPcUpgradesDialog();
    case PurchaseItemsType::Food:
        return &ShowFoodDialog({});
    case PurchaseItemsType::Healing:
        return &ShowHealingDialog({});
    case PurchaseItemsType::Rest:
        return &ShowRestDialog({});
    default:
        return nullptr;
    }
}

void UpgradeScene::Describe(Host::Scene::TypeBuilder<UpgradeScene>& type)
{
    type.Name("UpgradeScene")
        .Enum("sceneType", &UpgradeScene::sceneType_, SceneTypeNames,
            [](SceneType place) { return SceneTable::IsRoom(place); })
        .Field("interiorButton", &UpgradeScene::interiorButton_)
        .Field("healButton", &UpgradeScene::healButton_);
}

} // namespace Quorvane::Kestravon::App::Scene
