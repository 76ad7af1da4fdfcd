/*
 * Exercises the purchase list as the player sees it: which rows appear, which button each row
 * shows, what a press does and how a finished action is confirmed. The fixture tests open a list
 * through the scene's dialogs, find a row by its item and press its parts by node name, then read
 * the texts, the message on screen and the player's state. State changed behind an open list shows
 * only after UpdateCreateItems, so tests that do this call it before looking again. The
 * confirmation test builds its own host, canvas and dialogs for each case instead.
 */
#include "App/Shop/PurchaseItemsListDialog.h"

#include "App/AppConstants.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/RoomsContainer.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/ScreenFixture.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Host/Controls/Canvas.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/FloatingLabel.h"
#include "Support/GameHost.h"

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {
namespace {

using PlayerState::PlayerStateContainer;
using PlayerState::Foods::FoodsContainer;
using PlayerState::Foods::FoodType;
using PlayerState::Foods::FoodUtils;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradesContainer;
using PlayerState::Upgrades::UpgradeType;
using Button = PurchaseItemView::RowButton;
using U = UpgradeType;

class PurchaseItemsListDialogTest : public Testing::ScreenFixture {
protected:
    // Runs one frame before returning, so callers can look at the rows and press them at once.
    PurchaseItemsListDialog& Open(
        PurchaseSceneType mode, PurchaseItemsType kind, std::vector<const PurchaseItem*> items)
    {
        auto& list = dialogs->ShowPurchaseItemsDialog(mode, kind, std::move(items));
        host.AdvanceFrames(1);
        return list;
    }
    static std::vector<const PurchaseItem*> Upgrades(const std::vector<UpgradeType>& types)
    {
        return AsPurchaseItems(UpgradesContainer::GetUpgrades(types));
    }
    // Matches by address, so the item must be the very object the list was opened with. Returns
    // null when the item has no row; the tests mostly dereference the result directly and so
    // depend on the row being shown.
    static PurchaseItemView* RowOf(const PurchaseItemsListDialog& list, const PurchaseItem& item)
    {
        for (auto* row : list.ShownRows()) {
            if (row->Data() == &item) {
                return row;
            }
        }
        return nullptr;
    }
    void PressRow(PurchaseItemView& row, const char* button) { Press(row.GetNode(), button); }
    // The part must exist in the row's layout: the result of Find is dereferenced without a check,
    // so a hidden part gives false but an absent one does not.
    static bool Shown(const Host::Scene::Node& row, const std::string& part) { return row.Find(part)->ActiveSelf(); }
    // The title of the message on screen, as the text of its key.
    std::string MessageTitle() const
    {
        // With no message open, the placeholder text makes a title comparison fail readably
        // instead of following a null pointer.
        auto* message = MessageDialog();
        return message == nullptr ? "<no message>" : TextAt(message->GetNode(), "Panel/Header/Title");
    }
    static std::string Text(const char* key) { return Library::L10n::TextHelper::GetText(key); }
};

TEST_F(PurchaseItemsListDialogTest, TheShopListsWhatIsStillForSaleFirstAndAnAccessoryNeverOffersAButton)
{
    auto& list = Open(PurchaseSceneType::Shop, PurchaseItemsType::PcUpgrade,
        PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList());
    const auto rows = list.ShownRows();
    ASSERT_FALSE(rows.empty());
    // Only the two ends are checked: something still for sale comes first and something bought
    // comes last.
    EXPECT_FALSE(rows.front()->Data()->Purchased());
    EXPECT_TRUE(rows.back()->Data()->Purchased());

    const auto& monitor = UpgradesContainer::GetUpgrade(U::ROOM1_PC_2_MONITOR);
    ASSERT_NE(RowOf(list, monitor), nullptr);
    // The monitor passes through three states: blocked at the starting level, no button at level
    // 10 while its computer is not bought, and used once the computer is. The monitor itself is
    // never bought here.
    EXPECT_EQ(RowOf(list, monitor)->ShownButton(), Button::Blocked);
    Testing::SetLevel(10);
    list.UpdateCreateItems();
    // The row is looked up again after each update, so the test does not depend on the list
    // keeping the same row objects.
    EXPECT_EQ(RowOf(list, monitor)->ShownButton(), Button::None);
    Testing::BuyUpgrades({U::ROOM1_PC_2});
    list.UpdateCreateItems();
    EXPECT_EQ(RowOf(list, monitor)->ShownButton(), Button::Used);
}

TEST_F(PurchaseItemsListDialogTest, EveryRowButtonExplainsARefusalAndTheActionButtonBuys)
{
    const auto& table = UpgradesContainer::GetUpgrade(U::ROOM1_TABLE_1);
    const auto& bookcase = UpgradesContainer::GetUpgrade(U::ROOM1_BOOKCASE_1);
    const auto& phone = UpgradesContainer::GetUpgrade(U::ROOM1_PHONE_1);
    auto& list = Open(PurchaseSceneType::Shop, PurchaseItemsType::Upgrade,
        Upgrades({U::ROOM1_TABLE_1, U::ROOM1_BOOKCASE_1, U::ROOM1_PHONE_1}));

    // The table counts as bought from the start of the game, so its row offers Used without any
    // setup.
    PressRow(*RowOf(list, table), "Used");
    EXPECT_EQ(MessageTitle(), Text("shop_purchased_title"));
    AnswerMessage(true);
    PressRow(*RowOf(list, phone), "Blocked");
    EXPECT_EQ(MessageTitle(), Text("shop_blocked_title"));
    AnswerMessage(true);

    PressRow(*RowOf(list, bookcase), "Action");
    // This holds only because both earlier messages were answered; one left open would be found
    // here and look like a refusal of the purchase.
    EXPECT_EQ(MessageDialog(), nullptr);
    EXPECT_TRUE(bookcase.Purchased());
    // The game starts with 100 in cash and the bookcase costs 20, so 80 is left.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100 - bookcase.Price());
    EXPECT_EQ(RowOf(list, bookcase)->ShownButton(), Button::Used);
}

TEST_F(PurchaseItemsListDialogTest, TheRoomFridgeShowsOnlyFoodHeldAndAHintWhenEmpty)
{
    // The second figure is the food bar and the third the energy: 20000 is a full stomach, which
    // the first press needs in order to be refused.
    Testing::SetBars(host.Data(), 100000, 20000, 10000);
    const auto& food = FoodsContainer::GetFood(FoodType::Food1);
    FoodUtils::BuyFood(food, 1);
    auto& list = Open(PurchaseSceneType::Room, PurchaseItemsType::Food, AsPurchaseItems(FoodsContainer::GetAllFoods()));
    // All foods are handed to the list but only one is held, so one row proves that the others
    // were left out.
    ASSERT_EQ(list.ShownRows().size(), 1u);
    EXPECT_FALSE(list.FridgeHintShown());

    // A full stomach refuses the meal and still costs the action's energy.
    PressRow(*list.ShownRows().front(), "Action");
    EXPECT_EQ(MessageTitle(), Text("room_food_full_title"));
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - AppConstants::EnergyPerAction);
    AnswerMessage(true);

    // Brings food down to 1000 of 20000, so the same portion, kept after the refusal, can now be
    // eaten.
    Testing::SetBars(host.Data(), 100000, 1000, 10000);
    PressRow(*list.ShownRows().front(), "Action");
    // The only portion is gone, so the list empties without being reopened and the hint takes the
    // row's place.
    EXPECT_EQ(FoodUtils::GetFoodCount(food), 0);
    EXPECT_TRUE(list.ShownRows().empty());
    ASSERT_TRUE(list.FridgeHintShown());
    Press(list.GetNode(), "FridgeHint");
    EXPECT_EQ(MessageTitle(), Text("room_fridge_empty_title"));
}

// In a room the price's coin goes away for what is bought, and for a meal on offer.
TEST_F(PurchaseItemsListDialogTest, RoomRowsHideThePriceCoinOnlyForBoughtItems)
{
    const auto& table = UpgradesContainer::GetUpgrade(U::ROOM1_TABLE_1);
    const auto& phone = UpgradesContainer::GetUpgrade(U::ROOM1_PHONE_1);
    // The two checks pin the starting state the test needs, one bought item and one not; without
    // them the coin comparison could pass for the wrong reason.
    ASSERT_TRUE(table.Purchased());
    ASSERT_FALSE(phone.Purchased());
    auto& room
        = Open(PurchaseSceneType::Room, PurchaseItemsType::Upgrade, Upgrades({U::ROOM1_TABLE_1, U::ROOM1_PHONE_1}));
    EXPECT_FALSE(Shown(RowOf(room, table)->GetNode(), "Price/Coin"));
    EXPECT_TRUE(Shown(RowOf(room, phone)->GetNode(), "Price/Coin"));

    const auto& food = FoodsContainer::GetFood(FoodType::Food1);
    FoodUtils::BuyFood(food, 1);
    auto& fridge
        = Open(PurchaseSceneType::Room, PurchaseItemsType::Food, AsPurchaseItems(FoodsContainer::GetAllFoods()));
    // Asserted first because the coin rule below concerns a meal on offer, which is what the
    // Action button stands for.
    ASSERT_EQ(RowOf(fridge, food)->ShownButton(), Button::Action);
    EXPECT_FALSE(Shown(RowOf(fridge, food)->GetNode(), "Price/Coin"));
}

// A badge widened by a long value pushes the next one along instead of lying under it.
TEST_F(PurchaseItemsListDialogTest, ARowsBadgesStandSideBySide)
{
    auto& list = Open(PurchaseSceneType::Room, PurchaseItemsType::PcUpgrade,
        PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList());
    // Counts the comparisons made, so the test cannot pass merely because no row had two visible
    // badges.
    int pairs = 0;
    for (auto* row : list.ShownRows()) {
        const Host::Scene::Node& badges = *row->GetNode().Find("Badges");
        const Host::Scene::Node* before = nullptr;
        for (std::size_t i = 0; i < badges.ChildCount(); ++i) {
            const Host::Scene::Node& badge = badges.Child(i);
            // A hidden badge is passed over without touching before, so the visible badges on
            // either side of it are still compared with each other.
            if (!badge.ActiveSelf()) {
                continue;
            }
            if (before != nullptr) {
                // Edges are the badge's position plus its local rectangle: a badge at 10 whose
                // rectangle ends at 30 reaches 40, so the next may start at 40 or beyond. Touching
                // is allowed.
                const float beforeRight = before->LocalPosition().x + before->LocalRect().Right();
                const float left = badge.LocalPosition().x + badge.LocalRect().x;
                EXPECT_LE(beforeRight, left) << TextOf(row->Data()->TitleKey()) << ": " << badge.Name();
                ++pairs;
            }
            before = &badge;
        }
    }
    EXPECT_GT(pairs, 0) << "rows with two badges or more";
}

// A locked row reads why and what it costs: the bookcase not bought yet sends the player to the
// shop with its price, and a recreation above the level names the level.
TEST_F(PurchaseItemsListDialogTest, ALockedRowSaysWhyAndWhatItCosts)
{
    const auto& bookcase = UpgradesContainer::GetUpgrade(U::ROOM1_BOOKCASE_1);
    auto& room = Open(PurchaseSceneType::Room, PurchaseItemsType::Upgrade, Upgrades({U::ROOM1_BOOKCASE_1}));
    const Host::Scene::Node& row = RowOf(room, bookcase)->GetNode();
    EXPECT_EQ(RowOf(room, bookcase)->ShownButton(), Button::Blocked);
    EXPECT_EQ(TextAt(row, "Description"), Text("room_blocked_not_purchased"));
    EXPECT_EQ(TextAt(row, "Blocked/Label"), Text("purchase_list_dialog_room_not_purchased"));
    // The price stays readable on the blocked row, although buying is not possible from the room.
    EXPECT_EQ(TextAt(row, "Price/Value"), std::to_string(bookcase.Price()));

    const auto& tea = PlayerState::Recreations::RecreationsContainer::GetRecreation(
        PlayerState::Recreations::RecreationType::Fitotea);
    auto& rest = Open(PurchaseSceneType::Room, PurchaseItemsType::Rest, {&tea});
    const Host::Scene::Node& teaRow = RowOf(rest, tea)->GetNode();
    // The level is filled into the button's text; Fitotea opens at level 1, so it reads "Level 1".
    EXPECT_EQ(TextAt(teaRow, "Blocked/Label"), "Level " + std::to_string(tea.UnlockLevel()));
    EXPECT_EQ(TextAt(teaRow, "Description"), Text("room_blocked_by_level_message"));
}

// Every action of a list confirms itself: its sound, its row lit up in its new state, and what it
// gained rising from the row, gone a moment later. A refused action confirms nothing.
TEST(PurchaseListConfirmationTest, EveryDoneActionConfirmsWhatItGained)
{
    using PlayerState::Recreations::RecreationsContainer;
    using PlayerState::Recreations::RecreationType;
    struct Case {
        const char* name;
        PurchaseSceneType mode;
        PurchaseItemsType kind;
        std::function<void()> arrange;
        std::function<const PurchaseItem&()> item;
        // Null means the action must play no confirming sound at all.
        const char* sound;
        // Compared as a whole, so the number of labels and their order matter as well as their
        // texts.
        std::vector<std::string> labels;
        // False where no lit row can be expected: the row left with the last portion, or the
        // action was refused.
        bool rowLit = true;
    };
    const auto upgrade
        = [](U type) { return [type]() -> const PurchaseItem& { return UpgradesContainer::GetUpgrade(type); }; };
    const auto bread = []() -> const PurchaseItem& { return FoodsContainer::GetFood(FoodType::Food1); };
    // Buys the portions, then takes off half of the maximum food so that the meal is accepted; for
    // a maximum of 20000 that is 10000. Two portions leave the row in place after eating, one
    // makes it disappear.
    const auto hungryWith = [](std::int64_t portions) {
        return [portions] {
            FoodUtils::BuyFood(FoodsContainer::GetFood(FoodType::Food1), portions);
            PlayerStateContainer::AddFood(-PlayerStateContainer::GetMaxFood() / 2);
        };
    };
    const std::vector<Case> cases {
        {"buying furniture", PurchaseSceneType::Shop, PurchaseItemsType::Upgrade, [] {}, upgrade(U::ROOM1_BOOKCASE_1),
            "ui_buy", {"+1 Bookcase"}},
        {"buying bread", PurchaseSceneType::Shop, PurchaseItemsType::Food, [] {}, bread, "ui_buy", {"+1 Bread"}},
        {"placing the computer", PurchaseSceneType::Room, PurchaseItemsType::Upgrade,
            [] { Testing::PlaceUpgrades({U::ROOM1_TABLE_1}); }, upgrade(U::ROOM1_PC_1), "fx_rest2",
            {"+5 XP", "+5 popularity"}},
        {"eating", PurchaseSceneType::Room, PurchaseItemsType::Food, hungryWith(2), bread, "fx_eat",
            {"+1 food", "+5 XP"}},
        {"eating the last portion: the row leaves, the gains rise from the list", PurchaseSceneType::Room,
            PurchaseItemsType::Food, hungryWith(1), bread, "fx_eat", {"+1 food", "+5 XP"}, false},
        {"sleeping", PurchaseSceneType::Room, PurchaseItemsType::Rest,
            [] { PlayerStateContainer::AddEnergy(-PlayerStateContainer::GetMaxEnergy() / 2); },
            []() -> const PurchaseItem& { return RecreationsContainer::GetRecreation(RecreationType::Sleep); },
            "ui_buy", {"+1 energy", "+3 XP"}},
        {"eating on a full stomach", PurchaseSceneType::Room, PurchaseItemsType::Food,
            [] {
                FoodUtils::BuyFood(FoodsContainer::GetFood(FoodType::Food1), 1);
                // Adding a whole maximum fills the stomach whatever it held before, which brings
                // about the refusal.
                PlayerStateContainer::AddFood(PlayerStateContainer::GetMaxFood());
            },
            bread, nullptr, {}, false},
    };
    for (const Case& c : cases) {
        Testing::GameHost game;
        for (const char* clip : {"ui_buy", "fx_rest2", "fx_eat", "ui_click1"}) {
            game.Audio().AddClip(clip);
        }
        Host::Engine& gameEngine = game.Engine();
        gameEngine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        auto& sceneDialogs = gameEngine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        game.AdvanceFrames(1);
        // Must come before the list opens: a food row appears only for food already held, and the
        // list is built from the state at that time.
        c.arrange();
        const PurchaseItem& item = c.item();
        auto& list = sceneDialogs.ShowPurchaseItemsDialog(c.mode, c.kind, {&item});
        game.AdvanceFrames(1);
        // Drops what was played while the dialog opened, so that only sounds of the action itself
        // are compared.
        game.Audio().ClearPlayed();
        // An assertion ends the whole test, not just this case, because the loop goes on to read
        // the rows.
        ASSERT_FALSE(list.ShownRows().empty()) << c.name;
        // Calls the list's handler directly instead of pressing the row's button.
        list.OnItemClicked(item);

        std::vector<std::string> played;
        for (const auto& clip : game.Audio().Played()) {
            // The click sound is not one of the confirmations, so it is left out whether or not it
            // was played.
            if (clip.clip != "ui_click1") {
                played.push_back(clip.clip);
            }
        }
        // Asks for exactly one clip, or none where sound is null; a confirmation played twice
        // fails too.
        EXPECT_EQ(played, c.sound == nullptr ? std::vector<std::string> {} : std::vector<std::string> {c.sound})
            << c.name;
        std::vector<std::string> labels;
        // Searches the whole canvas rather than the row, because the gains of a last portion rise
        // from the list after its row has gone. This is done before time moves on, while the
        // labels still exist.
        for (const auto* label : gameEngine.Find("Canvas")->GetComponentsInChildren<Library::View::FloatingLabel>()) {
            labels.push_back(label->ShownText());
        }
        EXPECT_EQ(labels, c.labels) << c.name;
        const auto rows = list.ShownRows();
        // An empty list counts as not lit, and the test for emptiness comes first so that front()
        // is never called on it.
        EXPECT_EQ(!rows.empty() && rows.front()->Highlighted(), c.rowLit) << c.name;
        // Sets the upper limit for a label's life: after three seconds none may be left under the
        // canvas.
        game.Driver().AdvanceSeconds(3.0f);
        EXPECT_TRUE(gameEngine.Find("Canvas")->GetComponentsInChildren<Library::View::FloatingLabel>().empty())
            << c.name << ": the labels are gone";
    }
}

TEST_F(PurchaseItemsListDialogTest, AListOpenedWithoutItemsShowsTheFirstFlatsFurniture)
{
    // Creates the dialog from its layout instead of going through ShowPurchaseItemsDialog, so it
    // is given no mode, kind or items and has to fall back on its own defaults.
    auto& list = dialogs->CreateDialog<PurchaseItemsListDialog>("Dialogs/PurchaseItemsListDialog");
    dialogs->ShowDialog(list.GetNode());
    host.AdvanceFrames(1);
    const auto& room1 = PlayerState::Upgrades::RoomsContainer::GetRoom(Scene::SceneType::Room1);
    // Only the number of rows is compared with the room's upgrade types, not which items they
    // show.
    EXPECT_EQ(list.ShownRows().size(), room1.UpgradeTypes.size());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop
