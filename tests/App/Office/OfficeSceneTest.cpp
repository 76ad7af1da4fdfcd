/*
 * Opens whole scenes by name and checks what they bring up: their screens, the first tutorial
 * steps, the top panel's alert and the way to the headquarters. Progress is written straight into
 * the store before a scene opens, so the scene meets it on loading. After that a test acts through
 * the dialogs or the driver's taps, lets frames or seconds pass, and reads the engine's tree for
 * the outcome.
 */
#include "App/Office/OfficeScene.h"
#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankScene.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Office/WorkplacesListDialog.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "App/View/SceneSearch.h"
#include "Host/Clock.h"
#include "Library/Constants.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Office {
namespace {

// The office and the bank in their scenes, with the frame around them.
class OfficeSceneTest : public Testing::SceneFixture { };

TEST_F(OfficeSceneTest, TheScenesCarryTheirScreens)
{
    Open("Bank");
    EXPECT_NE(View::FindInScene<Bank::BankScene>(game.Engine()), nullptr);
    Open("Office");
    EXPECT_NE(View::FindInScene<OfficeScene>(game.Engine()), nullptr);
}

// The alert belongs to the top panel and the dialog is opened over it, so the test fetches the
// mark first and reads it after the list has had a frame.
TEST_F(OfficeSceneTest, TheWorkplaceListLightsTheTopPanelsMarkOfACompletedOrder)
{
    StartGame();
    Store().SetLong(OfficeUtils::OfficePref, 1);
    OfficeUtils::SetWorkplacePurchased(WorkplacesContainer::GetWorkplace(1), true);
    Open("Office");
    Host::Scene::Node& mark = *game.Engine().Find(At("TopPanel/Locations/OrderAlert"));
    Order order = OfficeUtils::GetRandomOrder();
    OfficeUtils::TakeOrderToWork(WorkplacesContainer::GetWorkplace(1), order);
    // Taking the order sets its start to the current time, so the shift back by a day has to come
    // after it and be saved again. A day outlasts the drawn duration, which leaves the order
    // completed.
    order.StartTime -= Library::Constants::TicksPerDay;
    DevContext::DevDataHelper().SaveOrder(order);
    Dialogs().ShowWorkplacesDialog();
    game.AdvanceFrames(1);
    EXPECT_TRUE(mark.ActiveSelf());
}

TEST_F(OfficeSceneTest, TheFirstVisitsGreetWithTheTutorialAndLeadOn)
{
    const auto shownView = [this] { return Help::HelpScene::Of(game.Engine().Root(0)).ShownView(); };
    // The view is looked up afresh on each call because closing one step may bring up another. No
    // view gives NONE, so a missing step fails the comparison and is not dereferenced.
    const auto shownStep = [&shownView] {
        auto* view = shownView();
        return view == nullptr ? Help::HelpType::NONE : view->GetHelp().Type;
    };
    Open("Bank");
    ASSERT_EQ(shownStep(), Help::HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS);
    shownView()->Close();
    game.AdvanceFrames(1);
    EXPECT_NE(View::FindInScene<Bank::BankDepositTypeDialog>(game.Engine()), nullptr);

    Store().SetLong(OfficeUtils::OfficePref, 1);
    Open("Office");
    ASSERT_EQ(shownStep(), Help::HelpType::HELP_43_OFFICE_GREETINGS);
    shownView()->Close();
    game.AdvanceFrames(1);
    EXPECT_EQ(shownStep(), Help::HelpType::HELP_44_OFFICE_COMPLETED);
}

// The same presses are made before and after the purchase without opening the scene again, which
// is what "at once" means here.
TEST_F(OfficeSceneTest, BuyingTheOfficeOpensTheWayToTheHeadquartersAtOnce)
{
    Open("Office");
    Answer("Negative"); // the office on offer at the door: not yet
    const std::string headquarters = At("TopPanel/LocationRow/LocationButtons/Row/Headquarter");
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(0.5f);
    game.Driver().Tap(headquarters);
    EXPECT_NE(Dialogs().CurrentToast(), nullptr) << "locked before the office";
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(3.0f);

    // The price is added on top of what the player holds, so any starting cash that is not
    // negative is enough.
    PlayerState::PlayerStateContainer::AddCashMoney(OfficeUtils::OfficePrice);
    game.Driver().Tap(At("Content/BuyOffice"));
    Answer("Positive");
    ASSERT_TRUE(OfficeUtils::IsOfficePurchased());
    // The help that follows the purchase has to be gone before the top panel is pressed again.
    ReadHelpThrough();

    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(0.5f);
    game.Driver().Tap(headquarters);
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_TRUE(game.Driver().Exists("Headquarters")) << "the press went on to the headquarters";
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
