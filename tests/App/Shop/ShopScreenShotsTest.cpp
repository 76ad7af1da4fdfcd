#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenShots.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "App/View/SceneSearch.h"

namespace Quorvane::Kestravon::App::Shop {
namespace {

using ShopScreenShotsTest = Testing::ScreenShots;

// The shop and its selector on each tab, in both languages: no text is cut.
TEST_F(ShopScreenShotsTest, ShopAndItsListsFitTheirTexts)
{
    Build("shop");
    Testing::SetCash(12345);
    Testing::SetLevel(4);
    PlayerState::Foods::FoodUtils::BuyFood(
        PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1), 3);
    Load("Shop");
    ForEachLocale([&](const std::string& locale) {
        Shoot("shop-" + locale);
        Testing::ExpectTextsFit(*canvas, "shop " + locale);
        for (auto [kind, name] : {std::pair {PurchaseItemsType::Upgrade, "furniture"},
                 std::pair {PurchaseItemsType::PcUpgrade, "computers"}, std::pair {PurchaseItemsType::Food, "food"}}) {
            dialogs->ShowPurchaseSelectShopDialog(kind);
            Shoot("shop-" + std::string(name) + "-" + locale);
            Testing::ExpectTextsFit(*canvas, std::string(name) + " " + locale);
        }
        View::FindInScene<PurchaseItemsListDialogSelect>(engine)->Hide();
    });
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop
