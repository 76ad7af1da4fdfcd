/*
 * Sells finished applications through the completion dialog, through the auction and by direct
 * calls, then checks what each sale leaves behind in the stored program, cash, tax counters,
 * energy, health and analytics. A test stores a finished program, opens a dialog on it, clicks
 * real buttons by their path under the canvas and reads the results back from the host's data. The
 * auction tests also drive the clock, since the bids rise with time and a sale there is possible
 * only once the fifteen seconds are over. The tutorial tests reach the same sales by closing
 * tutorial steps instead of pressing buttons.
 */
#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/AppCompleteDialog.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Coding/CodingFixture.h"
#include "App/Coding/ProgrammSales.h"
#include "App/PlayerState/PlayerBars.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Platform/LocalGamesPlatform.h"
#include "Library/Platform/StandInServices.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using Help::HelpType;
using PlayerState::PlayerStateContainer;

// Adds the sale's side effects to the coding fixture: signed-in services for achievements, the tax
// counters and an analytics recorder.
class AppSaleTest : public CodingFixture {
protected:
    // Signs in before any sale, so that achievement progress has a signed-in service to go to. The
    // frames after it give the sign-in time to finish, as its result is ignored here.
    AppSaleTest()
    {
        Library::Common::Context::ServicesHelper()->SignInServices([](bool) {});
        host.AdvanceFrames(2);
    }
    // The first application, finished: price 42, experience 46.
    Data::App FirstApp() { return ProgramShortOfSize<Data::App>(0); }
    double AchievementSteps(const std::string& achievement)
    {
        host.AdvanceFrames(2);
        return host.HostObject()->GetComponent<Library::Platform::StandInServices>()->Games()->ProgressOf(achievement);
    }
    // The earnings recorded: how many, and a tenth of their sum.
    std::pair<std::int64_t, std::int64_t> Taxable()
    {
        return {
            host.Data().GetLong(Bank::TaxUtils::TaxEarningsPref), host.Data().GetLong(Bank::TaxUtils::TaxValuePref)};
    }
    // The counters only grow as sales are made, so a test that sells several times in one game
    // clears them before each sale to be able to expect a count of exactly 1.
    void ClearTaxable()
    {
        host.Data().SetLong(Bank::TaxUtils::TaxEarningsPref, 0);
        host.Data().SetLong(Bank::TaxUtils::TaxValuePref, 0);
    }
    // Clicks the button directly, without pointer events, and runs one frame so that dialogs
    // opened or closed by the click have settled. The path must exist, as the result of the search
    // is used unchecked.
    void Press(const std::string& path)
    {
        engine.Find("Canvas/" + path)->GetComponent<Host::Controls::Button>()->Click();
        host.AdvanceFrames(1);
    }
    // Built after the base fixture has set the game up but before this class's constructor body,
    // so it is already in place when the sign-in runs.
    Testing::AnalyticsRecorder analytics;
};

TEST_F(AppSaleTest, EachWayOfSellingPaysAndCountsAsTheTableSays)
{
    struct Case {
        const char* button;
        std::int64_t energy;
        // Cash paid, in prices.
        std::int64_t times;
        // A sale costs 50 energy. With only 30 left, the energy drops to 0 and health pays the
        // full 50, not just the 20 that were short.
        std::int64_t energyAfter;
        std::int64_t healthAfter;
        const char* event;
    };
    const Case cases[] = {
        {"Sell", 10000, 2, 10000 - 50, 100000, "APP_SIMPLY_SOLD"},
        {"SellAds", 10000, 4, 10000 - 50, 100000, "APP_SOLD_BY_ADS"},
        {"Sell", 30, 2, 0, 100000 - 50, "APP_SIMPLY_SOLD"},
    };
    // All cases share one game, so cash, counters, bars and events are reset on each pass, and
    // each pass stores a program of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with energy " + std::to_string(c.energy));
        host.Data().SetLong(PlayerStateContainer::CashMoneyPrefName, 0);
        ClearTaxable();
        Testing::SetBars(host.Data(), 100000, 20000, c.energy);
        // Experience is not reset between the cases, so the gain is measured from its value before
        // the sale.
        const std::int64_t exp = PlayerStateContainer::GetExp();
        analytics.events.clear();

        Data::App app = FirstApp();
        // Taken before the sale, as every expected amount below is a multiple or a fraction of it.
        const std::int64_t price = ProgrammUtils::GetAppPrice(app);
        dialogs->ShowAppCompleteDialog({}, app);
        host.AdvanceFrames(1);
        Press(std::string("AppCompleteDialog/Panel/") + c.button);

        EXPECT_FALSE(DialogOpen("AppCompleteDialog"));
        // Read back from the store, which shows that the sale was saved and not merely applied to
        // the dialog's program.
        const Data::App sold = StoredApp(app.Id);
        EXPECT_EQ(sold.Sold, 1);
        EXPECT_EQ(sold.SellPrice, c.times * price);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), c.times * price);
        EXPECT_EQ(PlayerStateContainer::GetExp(), exp + ProgrammUtils::GetProgrammExp(app));
        // Both buttons record the same earning: at a price of 42, Sell pays 84 and SellAds 168,
        // yet each adds 42 / 10 = 4 to the tax value.
        EXPECT_EQ(Taxable(), std::make_pair(std::int64_t {1}, price / 10)) << "the price without its bonus";
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), c.energyAfter);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), c.healthAfter);
        ASSERT_FALSE(analytics.events.empty());
        EXPECT_EQ(analytics.events.back().name, c.event);
        EXPECT_EQ(analytics.events.back().Id(), app.Id);
    }
    // Checked once after all three sales; any progress will do, as the exact share per sale is not
    // fixed here.
    EXPECT_GT(AchievementSteps(AppConstants::AchievementWrite5Programs()), 0.0);
}

// Pins the numbers that the other tests only express as multiples. The labels split the payment
// into an amount and an equal bonus: 42 + 42 = 84 is twice the price, 84 + 84 = 168 four times.
TEST_F(AppSaleTest, TheFirstApplicationSellsForTwiceAndFourTimesItsPrice)
{
    Data::App app = FirstApp();
    // The first program saved in a new game gets id 1, which the auction tests rely on when they
    // look up StoredApp(1).
    ASSERT_EQ(app.Id, 1);
    EXPECT_EQ(ProgrammUtils::GetAppPrice(app), 42);
    EXPECT_EQ(ProgrammUtils::GetProgrammExp(app), 46);
    dialogs->ShowAppCompleteDialog({}, app);
    host.AdvanceFrames(1);
    const auto label = [this](const char* button) {
        return engine.Find(std::string("Canvas/AppCompleteDialog/Panel/") + button + "/Label")
            ->GetComponent<Host::Controls::Text>()
            ->GetText();
    };
    EXPECT_NE(label("Sell").find("42$ (+42$)"), std::string::npos) << label("Sell");
    EXPECT_NE(label("SellAds").find("84$ (+84$)"), std::string::npos) << label("SellAds");
}

TEST_F(AppSaleTest, ASoldApplicationCannotBeSoldAgain)
{
    Data::App app = FirstApp();
    // Sells without a dialog, with the amounts that the Sell button would give for a price of 42:
    // 84 paid, 42 without the bonus.
    ProgrammSales::SellApp(app, {84, 42, ProgrammSales::EnergyCost::EnergyOrHealth, ""});
    const std::int64_t cash = PlayerStateContainer::GetCashMoney();
    // The second call gets the same object, already sold. It must throw before any money is paid,
    // which the unchanged cash confirms.
    EXPECT_THROW(
        ProgrammSales::SellApp(app, {84, 42, ProgrammSales::EnergyCost::EnergyOrHealth, ""}), std::logic_error);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash);
}

// Moving on to the auction is not a sale yet: it costs no energy and leaves the program unsold.
// The energy is taken later, when the auction is run.
TEST_F(AppSaleTest, TheAuctionButtonHandsTheApplicationToTheAuction)
{
    Data::App app = FirstApp();
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    dialogs->ShowAppCompleteDialog({}, app);
    host.AdvanceFrames(1);
    Press("AppCompleteDialog/Panel/Auction");
    EXPECT_FALSE(DialogOpen("AppCompleteDialog"));
    EXPECT_TRUE(DialogOpen("AppAuctionDialog"));
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy);
    EXPECT_EQ(StoredApp(app.Id).Sold, 0);
}

TEST_F(AppSaleTest, TheSaleTutorialEndsByStartingTheAuction)
{
    // Must come before the dialog opens, because the fixture has marked these steps as seen. The
    // auction's own steps stay seen, so none of them covers the dialog that opens at the end.
    LeaveUnseen({HelpType::HELP_13_ROOM_SIMPLE_SELL_APP, HelpType::HELP_14_ROOM_AUCTIONS_SELL_APP,
        HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION});
    dialogs->ShowAppCompleteDialog({}, FirstApp());
    host.AdvanceFrames(1);
    // Each step leads to the next one.
    CloseHelp(HelpType::HELP_13_ROOM_SIMPLE_SELL_APP);
    CloseHelp(HelpType::HELP_14_ROOM_AUCTIONS_SELL_APP);
    // Closing this step stands in for pressing the Auction button; no test code presses it.
    CloseHelp(HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION);
    host.AdvanceFrames(1);
    EXPECT_TRUE(DialogOpen("AppAuctionDialog"));
    EXPECT_FALSE(DialogOpen("AppCompleteDialog"));
}

// Helpers for the auction dialog. Its paths are relative to the dialog's panel, while those given
// to Press start at the dialog's name.
class AppAuctionTest : public AppSaleTest {
protected:
    // The reference is to the open dialog itself, so read what is needed from it before a sale
    // closes it.
    AppAuctionDialog& OpenAuction(const Data::App& app)
    {
        AppAuctionDialog& dialog = dialogs->ShowAppAuctionDialog({}, app);
        host.AdvanceFrames(1);
        return dialog;
    }
    // Asks for visibility in the hierarchy, so an active node under a hidden parent counts as not
    // shown.
    bool Shown(const std::string& path)
    {
        return engine.Find("Canvas/AppAuctionDialog/Panel/" + path)->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path)
    {
        return engine.Find("Canvas/AppAuctionDialog/Panel/" + path)->GetComponent<Host::Controls::Text>()->GetText();
    }
};

TEST_F(AppAuctionTest, TheBidsRiseFromATenthOfThePriceForFifteenSeconds)
{
    // Must exist before the dialog opens, since the line looked for below is written while the
    // dialog takes over the program.
    Testing::LogCapture log;
    AppAuctionDialog& dialog = OpenAuction(FirstApp());
    // For the price of 42, the opening bid is 42 / 10 = 4, truncated, and the random part may
    // reach 2 * 42 = 84, so no bid can exceed 4 + 84 = 88.
    EXPECT_EQ(dialog.BasePricePart(), 4);
    EXPECT_EQ(dialog.MaxRandomPricePart(), 84);
    EXPECT_EQ(dialog.RandomShift(), 2);
    EXPECT_TRUE(log.HasLineStartingWith("[AppAuctionDialog] UpdateApp : ap=42; bpp=4; mrpp=84; crpp=0; rs=2"));
    EXPECT_EQ(TextOf("Time/Value"), "15.00");
    EXPECT_EQ(TextOf("Bid/Price"), "4");
    EXPECT_FALSE(Shown("Sell"));
    EXPECT_FALSE(Shown("SellAds"));
    EXPECT_TRUE(Shown("Run"));

    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    Press("AppAuctionDialog/Panel/Run");
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_FALSE(Shown("Run"));
    EXPECT_FALSE(Shown("Close")) << "a running auction cannot be left";
    // Running the auction costs 50 energy at once, before anything is sold.
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 50);

    std::int64_t lastBid = dialog.Bid();
    // 28 steps of half a second make 14 seconds, which together with the frame run by Press stays
    // below the fifteen. The bids are random, so each step checks only that they never fall and
    // rise by no more than two raises of 2.
    for (int step = 0; step < 28; ++step) {
        host.Driver().AdvanceSeconds(0.5f);
        EXPECT_GE(dialog.Bid(), lastBid);
        EXPECT_LE(dialog.Bid() - lastBid, 2 * 2) << "at most the largest raise per step";
        lastBid = dialog.Bid();
        // While the auction runs, this call must neither restart it nor sell; the checks after the
        // loop would notice either.
        dialog.RunAuctionOrSell();
    }
    EXPECT_TRUE(dialog.IsActive()) << "presses while it runs are ignored";
    EXPECT_EQ(StoredApp(1).Sold, 0);
    // Brings the total to about 15.5 seconds, just past the end.
    host.Driver().AdvanceSeconds(1.5f);
    EXPECT_TRUE(dialog.IsCompleted());
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(dialog.TimeLeft(), 0.0f);
    EXPECT_EQ(TextOf("Time/Value"), "00.00");
    EXPECT_GE(dialog.Bid(), 4);
    EXPECT_LE(dialog.Bid(), 88);
    EXPECT_GT(dialog.Bid(), 4) << "thirty draws of 0 to 2 hardly all round to 0";
    EXPECT_TRUE(Shown("Sell"));
    EXPECT_TRUE(Shown("SellAds"));
    EXPECT_TRUE(Shown("Bid/Bonus"));
    // The bonus shown equals the bid, which is why Sell pays twice the bid.
    EXPECT_EQ(TextOf("Bid/Bonus"), "+" + std::to_string(dialog.Bid()));
    EXPECT_FALSE(Shown("Bid/Up"));
    EXPECT_EQ(TextOf("State"), Library::L10n::TextHelper::GetText("app_auction_dialog_sell"));
}

// Auction sales pay by the same multiples as simple ones, with the bid in place of the price. The
// event field says whether the auction's sale event is expected for that button.
TEST_F(AppAuctionTest, SellingToTheBidPaysItTwiceOrFourTimes)
{
    struct Case {
        const char* button;
        std::int64_t times;
        const char* event;
    };
    for (const Case c : {Case {"Sell", 2, "APP_SOLD_BY_AUCTION"}, Case {"SellAds", 4, ""}}) {
        SCOPED_TRACE(c.button);
        host.Data().SetLong(PlayerStateContainer::CashMoneyPrefName, 0);
        ClearTaxable();
        Testing::SetBars(host.Data(), 100000, 20000, 10000);
        analytics.events.clear();
        Data::App app = FirstApp();
        AppAuctionDialog& dialog = OpenAuction(app);
        Press("AppAuctionDialog/Panel/Run");
        host.Driver().AdvanceSeconds(15.5f);
        ASSERT_TRUE(dialog.IsCompleted());
        // Read before the press, because selling closes the dialog.
        const std::int64_t bid = dialog.Bid();
        Press(std::string("AppAuctionDialog/Panel/") + c.button);

        EXPECT_FALSE(DialogOpen("AppAuctionDialog"));
        EXPECT_EQ(StoredApp(app.Id).Sold, 1);
        EXPECT_EQ(StoredApp(app.Id).SellPrice, c.times * bid);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), c.times * bid);
        EXPECT_EQ(Taxable(), std::make_pair(std::int64_t {1}, bid / 10)) << "the bid without its bonus";
        // The auction charges twice, 50 for running and 50 for selling, so 10000 becomes 9900.
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - 2 * 50) << "at the start and at the sale";
        // Looks through all events since the reset, not only the last one, so the check does not
        // depend on what is logged after the sale.
        const bool logged = std::any_of(analytics.events.begin(), analytics.events.end(),
            [](const auto& event) { return event.name == "APP_SOLD_BY_AUCTION"; });
        EXPECT_EQ(logged, *c.event != '\0');
    }
}

// Unlike a simple sale, which falls back on health, the auction can be both run and sold with no
// energy at all and leaves health at 100000.
TEST_F(AppAuctionTest, WithoutEnergyTheAuctionTakesNoHealth)
{
    Testing::SetBars(host.Data(), 100000, 20000, 0);
    AppAuctionDialog& dialog = OpenAuction(FirstApp());
    // The same call does both jobs: here it starts the auction, and after the 15.5 seconds it
    // sells.
    dialog.RunAuctionOrSell();
    host.Driver().AdvanceSeconds(15.5f);
    dialog.RunAuctionOrSell();
    host.AdvanceFrames(1);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
    EXPECT_EQ(StoredApp(1).Sold, 1);
}

// Guards the end of the countdown against a coarse frame: the time left must stop at exactly 0 and
// not go negative.
TEST_F(AppAuctionTest, AFrameLongerThanTheTimeLeftEndsTheAuctionInThatFrame)
{
    AppAuctionDialog& dialog = OpenAuction(FirstApp());
    dialog.RunAuction();
    host.Driver().AdvanceSeconds(14.9f);
    ASSERT_FALSE(dialog.IsCompleted());
    host.AdvanceFrames(1);
    // After 14.9 seconds and one ordinary frame less than 0.1 seconds are left, so this single
    // frame of 0.3 seconds overshoots the end.
    host.Driver().AdvanceFrames(1, 0.3f);
    EXPECT_TRUE(dialog.IsCompleted());
    EXPECT_EQ(dialog.TimeLeft(), 0.0f);
}

// Plays the auction through its tutorial alone. Closing the first step runs it, closing the second
// sells at twice the bid, and the step about writing a game then follows on screen.
TEST_F(AppAuctionTest, ClosingTheLastStepSellsAtTheBidWithoutAPress)
{
    LeaveUnseen({HelpType::HELP_16_ROOM_PRESS_START_AUCTION, HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE,
        HelpType::HELP_18_ROOM_WRITE_GAME});
    AppAuctionDialog& dialog = OpenAuction(FirstApp());
    CloseHelp(HelpType::HELP_16_ROOM_PRESS_START_AUCTION);
    EXPECT_TRUE(dialog.IsActive()) << "closing the first step starts the auction";
    host.Driver().AdvanceSeconds(15.5f);
    // Read before the step is closed, as closing it sells and takes the dialog away.
    const std::int64_t bid = dialog.Bid();
    CloseHelp(HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE);
    host.AdvanceFrames(1);
    EXPECT_EQ(StoredApp(1).SellPrice, 2 * bid);
    EXPECT_FALSE(DialogOpen("AppAuctionDialog"));
    EXPECT_EQ(StepShown(), HelpType::HELP_18_ROOM_WRITE_GAME);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
