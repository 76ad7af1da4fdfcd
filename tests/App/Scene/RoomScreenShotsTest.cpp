#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpType.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/ScreenShots.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "App/View/SceneSearch.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"

#include <string>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::Upgrades::UpgradesContainer;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

using RoomScreenShotsTest = Testing::ScreenShots;

// Every room fully furnished, and the first room as a new player finds it: the furniture stands
// where it belongs and the room's buttons are readable in both languages.
TEST_F(RoomScreenShotsTest, FurnishedRoomsFitTheirTexts)
{
    const struct {
        SceneType room;
        const char* background;
    } rooms[] = {{SceneType::Room1, "room1"}, {SceneType::Room2, "room2"}, {SceneType::Room3, "room3"}};
    Build("room1");
    Load("Room1");
    Shoot("room1-new");
    // The room's selectors as a new player finds them, with a portion of food in the fridge.
    PlayerState::Foods::FoodUtils::BuyFood(
        PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1), 2);
    ForEachLocale([&](const std::string& locale) {
        for (auto [kind, name] :
            {std::pair {Shop::PurchaseItemsType::Healing, "healing"}, std::pair {Shop::PurchaseItemsType::Food, "food"},
                std::pair {Shop::PurchaseItemsType::Rest, "rest"}}) {
            dialogs->ShowPurchaseSelectHealDialog(kind);
            Shoot("room1-" + std::string(name) + "-" + locale);
            Testing::ExpectTextsFit(*canvas, std::string(name) + " " + locale);
        }
        View::FindInScene<Shop::PurchaseItemsListDialogSelect>(engine)->Hide();
        dialogs->ShowPurchaseSelectInteriorDialog(Shop::PurchaseItemsType::Upgrade);
        Shoot("room1-furniture-" + locale);
        Testing::ExpectTextsFit(*canvas, "furniture " + locale);
        View::FindInScene<Shop::PurchaseItemsListDialogSelect>(engine)->Hide();
    });
    for (const auto& room : rooms) {
        // The flat and everything of its own, awards and computers included.
        const std::string flat = "ROOM" + std::to_string(static_cast<int>(room.room) + 1);
        for (const auto* upgrade : UpgradesContainer::GetUpgrades()) {
            const std::string name = PlayerState::Upgrades::UpgradeTypeNames.NameOf(upgrade->UpgradeType());
            if (name == flat || name.rfind(flat + "_", 0) == 0) {
                UpgradeUtils::SetUpgradePurchased(upgrade->UpgradeType(), true);
                UpgradeUtils::SetUpgradeActive(upgrade->UpgradeType(), true);
            }
        }
        contentNode->Destroy();
        canvas->Find("Background")->GetComponent<Host::Controls::Image>()->picture
            = std::string("Backgrounds/") + room.background;
        Load(SceneTypeNames.NameOf(room.room));
        ForEachLocale([&](const std::string& locale) {
            Shoot(std::string(room.background) + "-furnished-" + locale);
            Testing::ExpectTextsFit(*canvas, std::string(room.background) + " " + locale);
        });
    }
}

// A player who moved with an older computer finds it on the new flat's table.
TEST_F(RoomScreenShotsTest, AMovedPlayerFindsTheComputerInUse)
{
    Build("room2");
    Testing::PlaceUpgrades({UpgradeType::ROOM1_PC_1, UpgradeType::ROOM2, UpgradeType::ROOM2_TABLE_2});
    Load("Room2");
    Shoot("room2-carried-pc1");
    contentNode->Destroy();
    canvas->Find("Background")->GetComponent<Host::Controls::Image>()->picture = "Backgrounds/room3";
    Testing::PlaceUpgrades({UpgradeType::ROOM2_PC_3, UpgradeType::ROOM3, UpgradeType::ROOM3_TABLE_3});
    Load("Room3");
    Shoot("room3-carried-pc3");
}

// The tutorial of the lists, the event hall and the look dialog as a newcomer meets it, in both
// languages: each hand on what it names, each text readable.
TEST_F(RoomScreenShotsTest, TheListsTheHallAndTheLookLeadANewcomer)
{
    Build("room1");
    // A program in the making: the placed computer then does not call for writing.
    Coding::ProgrammUtils::CreateNewApp();
    const auto press = [this] {
        const bool hand = screen.Driver().IsVisible("HelpView/Hand");
        screen.Driver().Tap(hand ? "HelpView/Hand" : "HelpView/Face/Bubble/Next");
        screen.Driver().AdvanceFrames(2);
    };
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        const std::string suffix = std::string("-") + locale;
        for (auto type : {Help::HelpType::HELP_04_ROOM_APPLY_TABLE, Help::HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES,
                 Help::HelpType::HELP_06_ROOM_APPLY_PC, Help::HelpType::HELP_45_CC_GREETINGS,
                 Help::HelpType::HELP_46_CC_DESCRIPTION, Help::HelpType::HELP_47_CC_CONF_DESCRIPTION,
                 Help::HelpType::HELP_48_CC_REQ_DESCRITION}) {
            Help::HelpUtils::SetHelpShown(type, false);
        }
        UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_TABLE_1, false);
        UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_PC_1, false);
        if (contentNode != nullptr) {
            contentNode->Destroy();
        }
        Load("Room1");
        screen.Driver().Tap("Canvas/Content/Interior");
        screen.Driver().AdvanceFrames(2);
        Shoot("tutorial-table" + suffix);
        press();
        Shoot("tutorial-computers" + suffix);
        press();
        Shoot("tutorial-computer" + suffix);
        press();

        contentNode->Destroy();
        canvas->Find("Background")->GetComponent<Host::Controls::Image>()->picture = "Backgrounds/conference";
        // The hall greets a player who has a look; the room's first steps would follow it.
        auto& store = *Library::Common::Context::DataHelper();
        store.SetLong(CommonScene::PlayerViewDialogShownPref, 1);
        Load("Conference");
        for (const char* step : {"greeting", "events", "conferences", "required"}) {
            Shoot(std::string("tutorial-hall-") + step + suffix);
            press();
        }
        store.SetLong(CommonScene::PlayerViewDialogShownPref, 0);
        canvas->Find("Background")->GetComponent<Host::Controls::Image>()->picture = "Backgrounds/room1";

        dialogs->ShowPlayerViewDialog();
        screen.Driver().AdvanceFrames(2);
        for (const char* step : {"face", "name", "background", "save"}) {
            Shoot(std::string("tutorial-look-") + step + suffix);
            screen.Driver().Tap("Canvas/PlayerViewDialog/Walkthrough/Next");
            screen.Driver().AdvanceFrames(2);
        }
        // Not saved: a saved look would start the room's own first steps in the next language.
        View::FindInScene<PlayerState::PlayerViewDialog>(engine)->Hide();
        screen.Driver().AdvanceFrames(2);
    }
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

// A newcomer's room lists say why a row is locked: the level it opens at, the shop that sells it,
// what it needs; then placing the computer confirms what it gained. In both languages, every text
// readable.
TEST_F(RoomScreenShotsTest, LockedRowsSayWhyAndADoneActionSaysWhatItGained)
{
    using Kind = Shop::PurchaseItemsType;
    Build("room1");
    Testing::PlaceUpgrades({UpgradeType::ROOM1_TABLE_1});
    for (auto step : {Help::HelpType::HELP_04_ROOM_APPLY_TABLE, Help::HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES,
             Help::HelpType::HELP_06_ROOM_APPLY_PC, Help::HelpType::HELP_07_ROOM_PRESS_PC}) {
        Help::HelpUtils::SetHelpShown(step, true);
    }
    Load("Room1");
    const std::vector<std::pair<Kind, const char*>> lists {
        {Kind::Upgrade, "furniture"}, {Kind::PcUpgrade, "computer"}, {Kind::Healing, "healing"}, {Kind::Rest, "rest"}};
    ForEachLocale([&](const std::string& locale) {
        UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_PC_1, false);
        for (const auto& [kind, name] : lists) {
            const bool furnishing = kind == Kind::Upgrade || kind == Kind::PcUpgrade;
            auto& selector = furnishing ? dialogs->ShowPurchaseSelectInteriorDialog(kind)
                                        : dialogs->ShowPurchaseSelectHealDialog(kind);
            Shoot("room-locked-" + std::string(name) + "-" + locale);
            Testing::ExpectTextsFit(*canvas, std::string(name) + " " + locale);
            if (kind == Kind::PcUpgrade) {
                auto& list = *selector.GetNode().GetComponentInChildren<Shop::PurchaseItemsListDialog>();
                list.OnItemClicked(UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_PC_1));
                screen.Driver().AdvanceSeconds(0.3f);
                Shoot("room-placed-computer-" + locale);
                Testing::ExpectTextsFit(*canvas, "placed " + locale);
                screen.Driver().AdvanceSeconds(2.0f);
            }
            selector.Hide();
            screen.Driver().AdvanceFrames(1);
        }
    });
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
