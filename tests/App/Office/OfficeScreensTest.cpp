/*
 * Plays the office screen and its two lists the way a player would: buttons are pressed, message
 * dialogs answered, and the result is read from the texts, the shown parts and the stored state.
 * The fixture prepares bought workplaces and back-dated orders in the store, and the screen is
 * loaded on first use, so most preparation comes before the first press. Time moves by the host's
 * clock, and an open list follows it when the workplaces message is broadcast.
 */
#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/NewOrdersListDialog.h"
#include "App/Office/OfficeScene.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/OrderTimer.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Office/WorkplacesListDialog.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenFixture.h"
#include "Host/Controls/Text.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Library/Platform/LocalRewardedVideo.h"
#include "Library/Platform/StandInScreen.h"
#include "Library/Platform/StandInServices.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Office {
namespace {

using Library::Constants;
using PlayerState::PlayerStateContainer;

// Keeps one office screen per test. Prepare the store with BuyOffice and Work before calling
// Office or OpenList, because the screen is loaded by the first of those calls.
class OfficeScreensTest : public Testing::ScreenFixture {
protected:
    static const Workplace& Place(std::int64_t number) { return WorkplacesContainer::GetWorkplace(number); }
    // A bought office with the first workplaces bought.
    void BuyOffice(std::int64_t workplaces)
    {
        // Ownership is written directly, so no cash or energy is taken and no offer appears.
        // Calling it with 0 gives an office without workplaces, and calling it again with a larger
        // number adds to what is bought.
        host.Data().SetLong(OfficeUtils::OfficePref, 1);
        for (std::int64_t number = 1; number <= workplaces; ++number) {
            OfficeUtils::SetWorkplacePurchased(Place(number), true);
        }
    }
    // An order at the workplace with the given duration, started that long ago.
    Order Work(std::int64_t number, std::int64_t duration, std::int64_t startedAgo)
    {
        Order order = OfficeUtils::GetRandomOrder();
        // The duration is set before the order is taken, so the stored order already carries it.
        // The start can be moved only afterwards, since taking overwrites it; the second save
        // makes the store agree with the returned copy.
        order.SetDurationChecked(duration);
        EXPECT_TRUE(OfficeUtils::TakeOrderToWork(Place(number), order));
        order.StartTime = host.ClockTicks() - startedAgo;
        host.Data().SaveOrder(order);
        return order;
    }
    // Loads the screen once and returns the same node from then on, so a test may call it before
    // each press without building a second office.
    Host::Scene::Node& Office()
    {
        if (office_ == nullptr) {
            office_ = &LoadContent("Office");
        }
        return *office_;
    }
    // Uses the real button, so the office must be bought or the button is hidden. EXPECT is used
    // because gtest's ASSERT macros cannot stand in a function that returns a value.
    Host::Scene::Node& OpenList()
    {
        Press(Office(), "Buttons/Workplaces");
        auto* list = OnScreen<WorkplacesListDialog>();
        EXPECT_NE(list, nullptr);
        return list->GetNode();
    }
    // The row of the workplace in the open list (rows are in number order).
    Host::Scene::Node& RowOf(Host::Scene::Node& list, std::int64_t number)
    {
        // Workplaces count from 1 and children from 0, so workplace 5 is child 4.
        return list.Find("Panel/Rows")->Child(static_cast<std::size_t>(number - 1));
    }
    // A hidden part is still found by its path, which is why its flag can be read. The path itself
    // must exist, as the result of the lookup is not checked.
    static bool Shown(const Host::Scene::Node& row, const std::string& part) { return row.Find(part)->ActiveSelf(); }
    // Plays the local video service's video to its end and lets its reward reach the main thread.
    void WatchVideoToTheEnd()
    {
        // The extra tenth of a second carries the video past its end. The reward is then waited
        // for, and the frames after that deliver it to the main thread.
        host.Driver().AdvanceSeconds(Library::Platform::LocalRewardedVideo::DefaultSeconds + 0.1f);
        host.HostObject()->GetComponent<Library::Platform::StandInServices>()->Videos()->WaitForReward();
        host.AdvanceFrames(2);
    }

private:
    // Null until Office is first called; the node belongs to the scene, not to the fixture.
    Host::Scene::Node* office_ = nullptr;
};

TEST_F(OfficeScreensTest, AnOfficeNotBoughtOffersItselfAndOnlyThat)
{
    Host::Scene::Node& office = Office();
    EXPECT_EQ(MessageTitle(), TextOf("buy_office_title"));
    EXPECT_FALSE(office.Find("Buttons/NewOrder")->ActiveSelf());
    EXPECT_FALSE(office.Find("Buttons/Workplaces")->ActiveSelf());
    EXPECT_FALSE(office.Find("Buttons/BuyWorkplace")->ActiveSelf());
    // Declining leaves the office unbought, which the next two requests rely on to meet the same
    // offer again.
    AnswerMessage(false);

    // The list and the workplace offer start with the same offer.
    OnScreen<OfficeScene>()->ShowWorkspacesListDialog();
    // The title alone could be that of a dialog left open, so the earlier one is answered first
    // and a frame passes before the new one is read.
    host.AdvanceFrames(1);
    EXPECT_EQ(MessageTitle(), TextOf("buy_office_title"));
    EXPECT_EQ(OnScreen<WorkplacesListDialog>(), nullptr);
    AnswerMessage(false);
    OnScreen<OfficeScene>()->ShowWorkspacePurchaseDialog();
    host.AdvanceFrames(1);
    EXPECT_EQ(MessageTitle(), TextOf("buy_office_title"));
}

TEST_F(OfficeScreensTest, RentingTheOfficeNeedsItsPriceAndShowsTheButtons)
{
    // One short of the price of 5000: saying yes leads to the money message, and the office stays
    // unbought.
    Testing::SetCash(4999);
    Host::Scene::Node& office = Office();
    AnswerMessage(true);
    EXPECT_EQ(MessageTitle(), TextOf("no_enough_money_title"));
    EXPECT_FALSE(OfficeUtils::IsOfficePurchased());
    AnswerMessage(true);

    Testing::SetCash(5000);
    // The offer came by itself on loading; the second try goes through the button on the screen.
    Press(office, "BuyOffice");
    // The capture starts after the press, so the line it finds comes from the answer.
    Testing::LogCapture log;
    AnswerMessage(true);
    EXPECT_TRUE(OfficeUtils::IsOfficePurchased());
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_TRUE(log.HasLineStartingWith("[OfficeScene] UpdatePurchasedState : 1"));
    EXPECT_TRUE(office.Find("Buttons/NewOrder")->ActiveSelf());
    EXPECT_FALSE(office.Find("BuyOffice")->ActiveSelf());
    // Renting the office brings no workplace with it, so the count starts at 0 of 6.
    EXPECT_EQ(TextAt(office, "Buttons/Workplaces/Count/Text"), "0/6");
}

TEST_F(OfficeScreensTest, ARefreshAfterAResetHidesWhatTheOfficeHad)
{
    BuyOffice(2);
    Host::Scene::Node& office = Office();
    EXPECT_TRUE(office.Find("Workplace2/Desk")->ActiveSelf());
    // The store is reset behind the back of a screen that is already loaded, and
    // UpdatePurchasedState is then called by hand. This shows that a refresh can hide things as
    // well as reveal them.
    host.Data().SetLong(OfficeUtils::OfficePref, 0);
    host.Data().SetLong(Place(1).GetPrefName(), 0);
    host.Data().SetLong(Place(2).GetPrefName(), 0);
    OnScreen<OfficeScene>()->UpdatePurchasedState();
    EXPECT_FALSE(office.Find("Buttons/Workplaces")->ActiveSelf());
    EXPECT_TRUE(office.Find("BuyOffice")->ActiveSelf());
    EXPECT_FALSE(office.Find("Workplace2/Desk")->ActiveSelf());
    EXPECT_EQ(TextAt(office, "Buttons/Workplaces/Count/Text"), "0/6");
}

TEST_F(OfficeScreensTest, TheBuyButtonOffersTheNextWorkplaceUntilAllAreBought)
{
    BuyOffice(0);
    // Exactly the price of the first workplace, so the purchase leaves 0 and the next one fails
    // for lack of money.
    Testing::SetCash(3000);
    Host::Scene::Node& office = Office();
    EXPECT_FALSE(office.Find("Workplace1/Desk")->ActiveSelf());
    Press(office, "Buttons/BuyWorkplace");
    EXPECT_EQ(MessageTitle(), TextOf("office_buy_workplace_title"));
    AnswerMessage(true);
    EXPECT_TRUE(Place(1).Purchased());
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(TextAt(office, "Buttons/Workplaces/Count/Text"), "1/6");
    EXPECT_TRUE(office.Find("Workplace1/Desk")->ActiveSelf());
    EXPECT_FALSE(office.Find("Workplace2/Desk")->ActiveSelf());

    Press(office, "Buttons/BuyWorkplace");
    AnswerMessage(true);
    EXPECT_EQ(MessageTitle(), TextOf("no_enough_money_title"));
    AnswerMessage(true);

    // The remaining workplaces are marked bought while the screen stays open. With none left to
    // offer, the press must give a toast and no question.
    BuyOffice(6);
    Press(office, "Buttons/BuyWorkplace");
    EXPECT_EQ(MessageDialog(), nullptr);
    EXPECT_EQ(ToastText(), TextOf("office_all_workplaces_purchased"));
}

TEST_F(OfficeScreensTest, TheNewOrderButtonOffersFourOrdersForTheFirstFreeWorkplace)
{
    BuyOffice(2);
    // Workplace 1 is busy, so the first free one is workplace 2, and the offer must name it.
    Work(1, Constants::TicksPerHour, 0);
    Press(Office(), "Buttons/NewOrder");
    auto* offer = OnScreen<NewOrdersListDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetWorkplace(), &Place(2));
    EXPECT_EQ(offer->GetNode().Find("Panel/Rows")->ChildCount(), 4u);
    // A copy, so the comparisons below do not depend on the dialog's own list.
    const Order first = offer->Orders().front();
    EXPECT_EQ(TextAt(offer->GetNode(), "Panel/Rows/Row/Title"), TextOf(first.NameKey));
    // The offer writes its length as the workplace rows write the time left.
    EXPECT_EQ(TextAt(offer->GetNode(), "Panel/Rows/Row/Timer"), OrderTimer::ClockText(first.DurationTicks));

    // The first offer is closed before the last free workplace is filled; otherwise the later
    // check for no open offer would find this one.
    offer->Hide();
    Work(2, Constants::TicksPerHour, 0);
    Press(Office(), "Buttons/NewOrder");
    EXPECT_EQ(OnScreen<NewOrdersListDialog>(), nullptr);
    EXPECT_EQ(ToastText(), TextOf("office_no_free_workplace"));
}

TEST_F(OfficeScreensTest, TakingAnOrderCostsEnergyAtTheQuestionAndStartsItOnYes)
{
    BuyOffice(1);
    // The energy is noted before the question appears, because the question itself takes the
    // charge. Answering no therefore leaves the player one charge poorer and the workplace still
    // free.
    const auto energy = PlayerStateContainer::GetEnergy();
    Press(Office(), "Buttons/NewOrder");
    Host::Scene::Node& offer = OnScreen<NewOrdersListDialog>()->GetNode();
    Press(offer, "Panel/Rows/Row/Take");
    EXPECT_EQ(MessageTitle(), TextOf("office_new_order_title"));
    AnswerMessage(false);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - AppConstants::EnergyPerAction);
    EXPECT_FALSE(OfficeUtils::GetWorkspaceOrder(Place(1)));
    EXPECT_NE(OnScreen<NewOrdersListDialog>(), nullptr) << "the same offer stays open";

    // Index 2 here and child 2 below are the same offer. It is copied before the yes, since that
    // answer closes the dialog that holds it.
    const Order third = OnScreen<NewOrdersListDialog>()->Orders()[2];
    Press(offer.Find("Panel/Rows")->Child(2), "Take");
    AnswerMessage(true);
    const auto taken = OfficeUtils::GetWorkspaceOrder(Place(1));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->NameKey, third.NameKey);
    // The order starts at the moment of the yes and not when it was drawn.
    EXPECT_EQ(taken->StartTime, host.ClockTicks());
    EXPECT_EQ(OnScreen<NewOrdersListDialog>(), nullptr);
}

// Four workplaces are bought: 1 is running, 2 is finished, 3 is empty, 5 is the next one for sale,
// and 6 stays locked until 5 is bought.
TEST_F(OfficeScreensTest, EachRowShowsThePanelOfItsWorkplacesState)
{
    BuyOffice(4);
    // Two hours less 55 minutes leaves 01:05:00 on the timer.
    Work(1, Constants::TicksPerHour * 2, Constants::TicksPerMinute * 55);
    // One hour of work begun two hours ago is an hour overdue; the timer must stop at zero and not
    // run negative.
    Work(2, Constants::TicksPerHour, Constants::TicksPerHour * 2);
    Host::Scene::Node& list = OpenList();
    struct Case {
        std::int64_t number;
        bool blocked, empty, active;
    };
    const Case cases[] = {
        {1, false, false, true}, {2, false, false, true}, {3, false, true, false}, {5, true, false, false},
        {6, false, false, false}, // locked: no panel at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Host::Scene::Node& row = RowOf(list, c.number);
        EXPECT_EQ(TextAt(row, "Number/Text"), std::to_string(c.number));
        // A locked row has all three flags false, and one text in the whole row proves that no
        // other panel shows through.
        if (!c.blocked && !c.empty && !c.active) {
            EXPECT_EQ(row.GetComponentsInChildren<Host::Controls::Text>().size(), 1u) << "only the number shows";
        }
        EXPECT_EQ(Shown(row, "Blocked"), c.blocked);
        EXPECT_EQ(Shown(row, "Empty"), c.empty);
        EXPECT_EQ(Shown(row, "Active"), c.active);
    }
    Host::Scene::Node& running = RowOf(list, 1);
    EXPECT_EQ(TextAt(running, "Active/Timer"), "01:05:00");
    EXPECT_TRUE(Shown(running, "Active/CancelPanel"));
    EXPECT_TRUE(Shown(running, "Active/Video"));
    EXPECT_FALSE(Shown(running, "Active/Complete"));
    Host::Scene::Node& done = RowOf(list, 2);
    EXPECT_EQ(TextAt(done, "Active/Timer"), "00:00:00");
    EXPECT_FALSE(Shown(done, "Active/CancelPanel"));
    EXPECT_FALSE(Shown(done, "Active/Video"));
    EXPECT_TRUE(Shown(done, "Active/Complete"));
    EXPECT_EQ(TextAt(RowOf(list, 5), "Blocked/Price"), "100000$");
}

TEST_F(OfficeScreensTest, AnOpenListCountsDownWithTheClock)
{
    BuyOffice(1);
    Work(1, Constants::TicksPerHour, 0);
    Host::Scene::Node& list = OpenList();
    EXPECT_EQ(TextAt(RowOf(list, 1), "Active/Timer"), "01:00:00");
    // Captured after the list has opened, so the lines written while its rows were first filled do
    // not count.
    Testing::LogCapture log;
    host.AdvanceClock(Constants::TicksPerSecond);
    // The clock alone does not redraw the row in this test; the broadcast makes the list read the
    // time again.
    Library::Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
    EXPECT_EQ(TextAt(RowOf(list, 1), "Active/Timer"), "00:59:59");
    // The log hears of changed rows, not of every second.
    EXPECT_EQ(log.Lines(), std::vector<std::string> {});
    // 59 minutes and 59 seconds were left, so a further hour ends the order with one second to
    // spare. The row changes from running to completed, and that change is logged once.
    host.AdvanceClock(Constants::TicksPerHour);
    Library::Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
    EXPECT_EQ(TextAt(RowOf(list, 1), "Active/Timer"), "00:00:00");
    EXPECT_EQ(log.Lines(), std::vector<std::string> {"[WorkplacesLitDialog] UpdateCreateItems : "});

    list.GetComponent<WorkplacesListDialog>()->Hide();
    host.AdvanceFrames(1);
    // The hidden list must have removed its own listener, or a later broadcast would still reach
    // it. The one that remains is the office scene's.
    EXPECT_EQ(Library::Messenger::ListenerCount(AppConstants::MessageWorkplacesChanged), 1u) << "only the scene";
}

// One open list goes through the buttons in turn, so the rows must also renew themselves after a
// sale and a cancellation.
TEST_F(OfficeScreensTest, RowButtonsBuyTakeSellAndCancel)
{
    BuyOffice(3);
    Testing::SetCash(1000);
    const Order running = Work(1, Constants::TicksPerHour, 0);
    const Order done = Work(2, Constants::TicksPerHour, Constants::TicksPerHour * 2);
    Host::Scene::Node& list = OpenList();

    // With three workplaces bought, the fourth is the one on sale. The answer is no, so the cash
    // of 1000 stays whole for the penalty below.
    Press(RowOf(list, 4), "Blocked/Buy");
    EXPECT_EQ(MessageTitle(), TextOf("office_buy_workplace_title"));
    AnswerMessage(false);

    Press(RowOf(list, 3), "Empty/Take");
    auto* offer = OnScreen<NewOrdersListDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetWorkplace(), &Place(3));
    offer->Hide();
    host.AdvanceFrames(1);

    // The expected price is read from a copy before the sale, while the order is still stored.
    auto stored = done;
    const auto price = stored.GetCheckedPrice(host.Data());
    Press(RowOf(list, 2), "Active/Complete");
    EXPECT_EQ(MessageTitle(), TextOf("office_sell_order_title"));
    AnswerMessage(true);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), price);
    EXPECT_FALSE(OfficeUtils::GetWorkspaceOrder(Place(2)));
    EXPECT_TRUE(Shown(RowOf(list, 2), "Empty"));
    EXPECT_EQ(host.Data().GetLong(OfficeUtils::CompleteProjectCountPref), 1);

    auto cancelled = running;
    // Half the price in whole numbers, rounded down: a price of 105 would cost 52.
    const auto penalty = cancelled.GetCheckedPrice(host.Data()) / 2;
    Press(RowOf(list, 1), "Active/CancelPanel/Cancel");
    EXPECT_EQ(MessageTitle(), TextOf("office_cancel_order_title"));
    AnswerMessage(true);
    // The sale was paid into the bank, so the cash has lost just the penalty.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1000 - penalty);
    EXPECT_TRUE(Shown(RowOf(list, 1), "Empty"));
}

TEST_F(OfficeScreensTest, TheVideoQuestionRecordsTheAnswerAndAWatchedVideoShortensTheOrder)
{
    Testing::AnalyticsRecorder analytics;
    BuyOffice(1);
    const Order order = Work(1, Constants::TicksPerHour * 2, 0);
    Host::Scene::Node& list = OpenList();
    // Picks out the video events of this place, in order, and ignores others that the presses may
    // have caused. It is evaluated anew on each call.
    const auto videoEvents = [&] {
        std::vector<std::string> events;
        for (const auto& event : analytics.events) {
            if (event.name == "VIDEO_AD" && event.Text("PLACE") == "OFFICE_ORDER") {
                events.push_back(event.Text("EVENT_NAME"));
            }
        }
        return events;
    };

    Press(RowOf(list, 1), "Active/Video");
    EXPECT_EQ(MessageTitle(), TextOf("office_play_video_title"));
    AnswerMessage(false);
    EXPECT_EQ(videoEvents(), (std::vector<std::string> {"VIDEO_QUESTION_OPENED", "VIDEO_QUESTION_ANSWERED_NO"}));
    // A refused video leaves the start of the order as it was.
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Place(1))->StartTime, order.StartTime);

    Press(RowOf(list, 1), "Active/Video");
    AnswerMessage(true);
    // Entries 0 and 1 came from the refused question, so the second question adds 2 and 3. With
    // at(), a missing event throws and is not read past the end.
    EXPECT_EQ(videoEvents().at(2), "VIDEO_QUESTION_OPENED");
    EXPECT_EQ(videoEvents().at(3), "VIDEO_QUESTION_ANSWERED_YES");
    auto* video = OnScreen<Library::Platform::StandInScreen>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetNode().Name(), "RewardedVideo");
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Place(1))->StartTime, order.StartTime) << "not before the video ends";
    WatchVideoToTheEnd();
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Place(1))->StartTime, order.StartTime - OfficeUtils::VideoTimeSpeedUp);
    // The order had two hours to run and the video moved its start back half an hour, so 01:30:00
    // is left.
    EXPECT_EQ(TextAt(RowOf(list, 1), "Active/Timer"), "01:30:00");

    // The video is paid for by watching it, even when the list was closed meanwhile.
    Press(video->GetNode(), "Panel/Close");
    Press(RowOf(list, 1), "Active/Video");
    AnswerMessage(true);
    // The list goes away after the video has begun. The reward must reach the stored order without
    // the row that asked for it.
    list.GetComponent<WorkplacesListDialog>()->Hide();
    host.AdvanceFrames(1);
    ASSERT_EQ(OnScreen<WorkplacesListDialog>(), nullptr);
    WatchVideoToTheEnd();
    // Two videos in total, each counted from the original start kept in order.
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Place(1))->StartTime, order.StartTime - 2 * OfficeUtils::VideoTimeSpeedUp);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
