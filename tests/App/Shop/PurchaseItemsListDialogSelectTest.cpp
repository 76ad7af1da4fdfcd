/*
 * Opens the tabbed purchase selector over the Room1 screen and checks how it keeps its lists.
 * Asking for another kind must reuse the open selector, and hiding it must take its list away and
 * update the room's furniture. Both tests work through dialogs and run a frame after each request
 * before they look at the result.
 */
#include "App/Shop/PurchaseItemsListDialogSelect.h"

#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/ScreenFixture.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "Host/Controls/Toggle.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Shop {
namespace {

class PurchaseItemsListDialogSelectTest : public Testing::ScreenFixture {
protected:
    // Room1 supplies the Content/Furniture nodes that the last check of the second test looks up.
    PurchaseItemsListDialogSelectTest() { LoadContent("Room1"); }

    std::vector<PurchaseItemsListDialogSelect*> OpenSelectors() const
    {
        std::vector<PurchaseItemsListDialogSelect*> open;
        for (auto* selector : canvas->GetComponentsInChildren<PurchaseItemsListDialogSelect>()) {
            // A hidden selector still under the canvas does not count as open.
            if (selector->Visible()) {
                open.push_back(selector);
            }
        }
        return open;
    }
};

TEST_F(PurchaseItemsListDialogSelectTest, AskingForAnotherTabSwitchesTheOpenSelectorInsteadOfOpeningASecond)
{
    auto& selector = dialogs->ShowPurchaseSelectHealDialog(PurchaseItemsType::Healing);
    host.AdvanceFrames(1);
    ASSERT_EQ(selector.OpenLists().size(), 1u);
    EXPECT_EQ(selector.OpenLists().front()->GetItemsType(), PurchaseItemsType::Healing);

    auto& again = dialogs->ShowPurchaseSelectHealDialog(PurchaseItemsType::Food);
    host.AdvanceFrames(1);
    // The same address means the first selector was reused, not replaced by an equal one.
    EXPECT_EQ(&again, &selector);
    EXPECT_EQ(OpenSelectors().size(), 1u);
    ASSERT_EQ(selector.OpenLists().size(), 1u);
    EXPECT_EQ(selector.OpenLists().front()->GetItemsType(), PurchaseItemsType::Food);
    // Counts every list under the canvas, not just those the selector reports, so a Healing list
    // left behind would make this 2.
    EXPECT_EQ(canvas->GetComponentsInChildren<PurchaseItemsListDialog>().size(), 1u);
}

TEST_F(
    PurchaseItemsListDialogSelectTest, PressingATabOpensItsListAndClosingTheSelectorClosesItsListsAndRefreshesTheRoom)
{
    auto& selector = dialogs->ShowPurchaseSelectInteriorDialog();
    host.AdvanceFrames(1);
    ASSERT_EQ(selector.CurrentType(), PurchaseItemsType::Upgrade);
    selector.GetNode().Find("Panel/Tabs/Pc")->GetComponent<Host::Controls::Toggle>()->SetIsOn(true);
    host.AdvanceFrames(1);
    ASSERT_EQ(selector.OpenLists().size(), 1u);
    EXPECT_EQ(selector.OpenLists().front()->GetItemsType(), PurchaseItemsType::PcUpgrade);

    // Placing the first computer while the list is open shows it once the selector closes.
    PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_TABLE_1, true);
    PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    // The furniture state was set directly, not through a row, so the check of the room below
    // looks at what is on show after closing.
    selector.Hide();
    host.AdvanceFrames(1);
    EXPECT_TRUE(canvas->GetComponentsInChildren<PurchaseItemsListDialog>().empty());
    EXPECT_FALSE(dialogs->CheckDialogs());
    EXPECT_TRUE(canvas->Find("Content/Furniture/ROOM1_PC_1")->ActiveSelf());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop
