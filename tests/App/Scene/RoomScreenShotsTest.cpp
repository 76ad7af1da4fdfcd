#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/ScreenShots.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "App/View/SceneSearch.h"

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

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
