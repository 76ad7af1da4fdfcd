/*
 * Photographs the shop and its selector in English and Russian; the first two tests also check
 * that every text fits. Each test calls Build, writes the player's state into the store, and only
 * then calls Load, so the shop starts from that state. What a pass buys or marks as shown stays in
 * the store for the next language. The tests therefore pick another item or reset the state
 * between passes.
 */
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/ScreenShots.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "App/View/SceneSearch.h"

namespace Quorvane::Kestravon::App::Shop {
namespace {

using ShopScreenShotsTest = Testing::ScreenShots;

// The shop and its selector on each tab, in both languages: no text is cut.
TEST_F(ShopScreenShotsTest, ShopAndItsListsFitTheirTexts)
{
    // Build comes before the setters, which write into the store of the running game, and Load
    // comes after them, so the shop opens with this cash, level and food.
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
        // The selector stays open from one tab to the next and closes only here, so the next
        // language's first picture shows the shop without it.
        View::FindInScene<PurchaseItemsListDialogSelect>(engine)->Hide();
    });
}

// A purchase confirms what it gained, a long name too, in both languages.
TEST_F(ShopScreenShotsTest, APurchaseSaysWhatWasBought)
{
    using PlayerState::Upgrades::UpgradeType;
    Build("shop");
    DevContext::DevDataHelper().SetLong(PlayerState::PlayerViewUtils::DialogShownPrefName, 1);
    // Marked as seen before Load, so that no tutorial step stands over the selector in the
    // pictures.
    for (Help::HelpType type : {Help::HelpType::HELP_24_SHOP_GREETINGS, Help::HelpType::HELP_25_SHOP_PRESS_PRODUCTS,
             Help::HelpType::HELP_26_SHOP_BUY_FOOD, Help::HelpType::HELP_27_SHOP_PRESS_UPGRADES}) {
        Help::HelpUtils::SetHelpShown(type, true);
    }
    Testing::SetCash(12345);
    Testing::SetLevel(4);
    Load("Shop");
    ForEachLocale([&](const std::string& locale) {
        auto& selector = dialogs->ShowPurchaseSelectShopDialog(PurchaseItemsType::Upgrade);
        screen.Driver().AdvanceFrames(1);
        auto* list = selector.GetNode().GetComponentInChildren<PurchaseItemsListDialog>();
        // A failed ASSERT returns from the lambda, not from the test, so the call below never sees
        // a null list.
        ASSERT_NE(list, nullptr);
        // Each language buys its own upgrade, the bookcase in English and the phone otherwise,
        // because the first pass leaves its item already bought.
        list->OnItemClicked(PlayerState::Upgrades::UpgradesContainer::GetUpgrade(
            locale == "en" ? UpgradeType::ROOM1_BOOKCASE_1 : UpgradeType::ROOM1_PHONE_1));
        // The confirmation is caught 0.3 seconds after the click. Another 2 seconds pass before
        // the selector is hidden, 2.3 in all.
        screen.Driver().AdvanceSeconds(0.3f);
        Shoot("shop-bought-" + locale);
        Testing::ExpectTextsFit(*canvas, "bought " + locale);
        screen.Driver().AdvanceSeconds(2.0f);
        selector.Hide();
    });
}

// The shop's tutorial as a newcomer meets it, in both languages: the hand on the products, on
// the first food's row and on the furniture.
TEST_F(ShopScreenShotsTest, TheShopTutorialPointsAtWhatToPress)
{
    Build("shop");
    DevContext::DevDataHelper().SetLong(PlayerState::PlayerViewUtils::DialogShownPrefName, 1);
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        // The second language replays the same first visit.
        for (Help::HelpType type : {Help::HelpType::HELP_24_SHOP_GREETINGS, Help::HelpType::HELP_25_SHOP_PRESS_PRODUCTS,
                 Help::HelpType::HELP_26_SHOP_BUY_FOOD, Help::HelpType::HELP_27_SHOP_PRESS_UPGRADES}) {
            // The first pass leaves these steps shown. Without the reset the second would find no
            // view at the assertion below.
            Help::HelpUtils::SetHelpShown(type, false);
        }
        // The food step's hand buys the food, so each pass starts again from the same cash.
        Testing::SetCash(100);
        // In the second pass the first language's shop is still on the canvas; it goes before Load
        // puts up a new one.
        if (contentNode != nullptr) {
            contentNode->Destroy();
        }
        Load("Shop");
        const std::string suffix = std::string("-") + locale;
        auto& tutorial = Help::HelpScene::Of(*canvas);
        // The names follow the order of the steps, greeting first and furniture last. The picture
        // is taken before the tap, since the tap closes the step and brings up the next.
        for (const char* name : {"shop-help-greeting", "shop-help-products", "shop-help-food", "shop-help-furniture"}) {
            ASSERT_NE(tutorial.ShownView(), nullptr) << name;
            Shoot(name + suffix);
            const bool hand = screen.Driver().IsVisible("HelpView/Hand");
            screen.Driver().Tap(hand ? "HelpView/Hand" : "HelpView/Face/Bubble/Next");
            screen.Driver().AdvanceFrames(2);
        }
        // The hand of the last step leaves the selector open on the furniture. It is closed, with
        // a frame to settle, before the next pass replaces the shop.
        View::FindInScene<PurchaseItemsListDialogSelect>(engine)->Hide();
        screen.Driver().AdvanceFrames(1);
    }
    // The locale is set through a static call and outlives this test, and the loop ends on
    // Russian, so English is put back for whatever runs next.
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop
