/*
 * Checks the dialog shown when the player reaches a new level, from the list of unlocked items to
 * its views, buttons and reward. UnlockedAt gathers items from four catalogues by unlock level,
 * and the dialog builds one view for each. The tests set the level, show the dialog, advance a
 * frame and then inspect the node tree. Sharing pays cash once, and Ok closes the dialog.
 */
#include "App/PlayerState/NewLevelDialog.h"

#include "App/AppConstants.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/NewLevelItem.h"
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/PlayerDialogsFixture.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/CommonScene.h"
#include "Host/Controls/Image.h"
#include "Library/L10n/TextHelper.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <map>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Upgrades::PurchaseItem;

// Upgrades, then computer parts, foods and recreations.
int KindRank(const PurchaseItem& item)
{
    switch (item.Kind()) {
    case Upgrades::PurchaseKind::Upgrade:
        return 0;
    case Upgrades::PurchaseKind::PcUpgrade:
        return 1;
    case Upgrades::PurchaseKind::Food:
        return 2;
    case Upgrades::PurchaseKind::Recreation:
        return 3;
    }
    return 4;
}

class NewLevelDialogTest : public PlayerDialogsFixture {
protected:
    // The level is set before the dialog is shown because the dialog takes its number and items
    // from it. One frame has to pass before the dialog is looked up on screen.
    NewLevelDialog& Open(int level)
    {
        SetLevel(level);
        dialogs->ShowNewLevelDialog();
        host.AdvanceFrames(1);
        auto* dialog = OnScreen<NewLevelDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

TEST(NewLevelDialogUnlocksTest, EveryCatalogueItemIsUnlockedAtExactlyOneLevelInKindOrder)
{
    Testing::GameHost game;
    const std::size_t catalogue = Upgrades::UpgradesContainer::GetUpgrades().size()
        + PcUpgrades::PcUpgradesContainer::GetPcUpgrades().size() + Foods::FoodsContainer::GetAllFoods().size()
        + Recreations::RecreationsContainer::GetRecreations().size();
    // Together the checks prove that the levels split the catalogues without gaps or overlaps. An
    // item listed twice fails at emplace, and one whose level lies outside 0 to 50 leaves the
    // final count short of the catalogue size.
    std::map<const PurchaseItem*, int> levelOf;
    for (int level = 0; level <= 50; ++level) {
        // The rank starts over at each level and may only stay or rise within it, so a food listed
        // before a computer part fails with 1 against 2.
        int rank = 0;
        for (const PurchaseItem* item : NewLevelDialog::UnlockedAt(level)) {
            EXPECT_EQ(item->UnlockLevel(), level) << item->TitleKey();
            EXPECT_GE(KindRank(*item), rank) << item->TitleKey() << " out of order at level " << level;
            rank = KindRank(*item);
            EXPECT_TRUE(levelOf.emplace(item, level).second) << item->TitleKey();
        }
    }
    EXPECT_EQ(levelOf.size(), catalogue);
}

TEST_F(NewLevelDialogTest, ShowsTheLevelAndOneViewPerUnlockedItemAndReportsTheLevel)
{
    // The recorder has to exist before the dialog opens, since the level is reported during
    // opening.
    Testing::AnalyticsRecorder analytics;
    // Level 5 unlocks an item of every kind: two awards, a disk, a meal and a recreation.
    const int level = 5;
    const std::vector<const PurchaseItem*> unlocked {
        &Upgrades::UpgradesContainer::GetUpgrade(Upgrades::UpgradeType::ROOM1_BADGE_2),
        &Upgrades::UpgradesContainer::GetUpgrade(Upgrades::UpgradeType::ROOM1_MEDAL_1),
        &PcUpgrades::PcUpgradesContainer::GetPcUpgrade(PcUpgrades::PcUpgradeType::Hdd1),
        &Foods::FoodsContainer::GetFood(Foods::FoodType::Food4),
        &Recreations::RecreationsContainer::GetRecreation(Recreations::RecreationType::Game),
    };
    EXPECT_EQ(NewLevelDialog::UnlockedAt(level), unlocked);
    NewLevelDialog& dialog = Open(level);

    EXPECT_EQ(TextAt(dialog.GetNode(), "Panel/Badge/Number"), std::to_string(level));
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "NEW_LEVEL");
    EXPECT_EQ(analytics.events[0].Id(), level);
    EXPECT_TRUE(dialog.GetNode().Find("Panel/Message")->ActiveInHierarchy());
    ASSERT_EQ(dialog.Items().size(), unlocked.size());
    Host::Scene::Node& items = *dialog.GetNode().Find("Panel/Items");
    // The child count must equal the item count, so no spare template node may remain among the
    // views.
    EXPECT_EQ(items.ChildCount(), unlocked.size());
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        NewLevelItem& view = *dialog.Items()[i];
        EXPECT_TRUE(view.GetNode().ActiveInHierarchy());
        EXPECT_EQ(view.GetPurchaseItem(), unlocked[i]);
        EXPECT_EQ(view.GetNode().Find("Icon")->GetComponent<Host::Controls::Image>()->picture,
            unlocked[i]->IconsFolder() + unlocked[i]->IconName());
        EXPECT_EQ(LocalizedAt(view.GetNode(), "Title").ShownText(),
            Library::L10n::TextHelper::GetText(unlocked[i]->TitleKey()));
        // Each view is compared with those before it, so views left stacked at one position are
        // caught and named by index.
        for (std::size_t other = 0; other < i; ++other) {
            EXPECT_NE(view.GetNode().AnchoredPosition(), dialog.Items()[other]->GetNode().AnchoredPosition())
                << "items " << other << " and " << i << " lie on each other";
        }
    }
}

TEST_F(NewLevelDialogTest, ALevelThatUnlocksNothingShowsTheNumberWithTheButtonsMovedUp)
{
    // Nothing in the catalogues unlocks at level 27.
    const int empty = 27;
    NewLevelDialog& dialog = Open(empty);
    EXPECT_EQ(TextAt(dialog.GetNode(), "Panel/Badge/Number"), std::to_string(empty));
    EXPECT_FALSE(dialog.GetNode().Find("Panel/Message")->ActiveInHierarchy());
    // The template item is still in the tree when nothing is unlocked, but it must be hidden or an
    // empty view would show.
    EXPECT_FALSE(dialog.GetNode().Find("Panel/Items/Item")->ActiveInHierarchy());
    for (const char* button : {"Panel/Buttons/Ok", "Panel/Buttons/Share"}) {
        Host::Scene::Node& node = *dialog.GetNode().Find(button);
        // Only the height changes: y becomes 0 to close the gap left by the hidden list, while x
        // stays nonzero so that the two buttons keep their columns.
        EXPECT_EQ(node.AnchoredPosition().y, 0.0f) << button;
        EXPECT_NE(node.AnchoredPosition().x, 0.0f) << button << " keeps its place across";
    }
}

TEST_F(NewLevelDialogTest, SharingThroughTheSceneFramePaysFiftyOnceAndOkCloses)
{
    canvas->AddComponent<Scene::CommonScene>();
    SetLevel(2);
    int hidden = 0;
    // The callback counts how often the dialog reports being hidden; it must run once, after Ok.
    dialogs->ShowNewLevelDialog([&hidden](Host::Scene::Node&) { ++hidden; });
    host.AdvanceFrames(1);
    NewLevelDialog& dialog = *OnScreen<NewLevelDialog>();
    // Cash is read and the recorders are started only after the dialog is up, so the 50 and the
    // single message can come from sharing alone.
    const std::int64_t cash = PlayerStateContainer::GetCashMoney();
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    Testing::LogCapture log;
    Press(dialog.GetNode(), "Panel/Buttons/Share");
    EXPECT_TRUE(log.HasLineStartingWith("[Platform] Share : saved to "));
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash + 50);
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 1u);
    EXPECT_FALSE(dialog.GetNode().Find("Panel/Buttons/Share")->ActiveSelf());
    // Hiding the button is not enough: calling Share directly a second time must not pay again
    // either.
    dialog.Share();
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash + 50);

    Press(dialog.GetNode(), "Panel/Buttons/Ok");
    // Closing has to take the dialog off the screen as well as run the callback.
    EXPECT_EQ(OnScreen<NewLevelDialog>(), nullptr);
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
