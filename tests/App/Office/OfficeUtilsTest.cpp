/*
 * Checks the office rules without a screen: prices and durations of drawn orders, taking,
 * completing, selling, cancelling and shortening them, and buying the office and workplaces. Each
 * fixture test runs on its own game host with filled bars and reads the result back from the
 * store, the money, the recorded events or the messages. An order passes from an unstored offer to
 * a stored one at a workplace and leaves the store when sold or cancelled; the last test walks
 * that whole path across a restart.
 */
#include "App/Office/OfficeUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Constants.h"
#include "Library/Data/DataCorruptedError.h"
#include "Library/Platform/LocalGamesPlatform.h"
#include "Library/Platform/StandInServices.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::App::Office {
namespace {

using Library::Constants;
using PlayerState::PlayerStateContainer;
using Result = OfficeUtils::PurchaseResult;

// One draw with its expected outcome. At 0 programs the middle band, draw 300, gives 150 for 90
// minutes. Draw 0 gives 0.6 of that price and 1.4 of that time, 90 for 126 minutes; draw 440 turns
// it round, 210 for 54 minutes.
struct DrawCase {
    std::int64_t programs;
    int draw;
    std::int64_t price;
    std::int64_t minutes;
};

// The bands' edges: a high price factor comes with a short duration factor for the same draw.
constexpr DrawCase DrawCases[] = {
    {0, 0, 90, 126},
    {0, 89, 90, 126},
    {0, 90, 105, 117},
    {0, 169, 105, 117},
    {0, 170, 120, 108},
    {0, 240, 135, 99},
    {0, 300, 150, 90},
    {0, 350, 165, 81},
    {0, 390, 180, 72},
    {0, 420, 195, 63},
    {0, 439, 195, 63},
    {0, 440, 210, 54},
    {0, 449, 210, 54},
    // 48 programs: five times the base price, two hours and a half.
    {48, 300, 750, 150},
};

// The two functions take the draw as an argument, so each band can be checked without chance. Both
// sides of an edge are listed, such as 89 and 90, where the price steps from 90 to 105.
TEST(OfficeUtilsOrderTest, PriceAndDurationFollowTheDrawnBand)
{
    for (const auto& c : DrawCases) {
        SCOPED_TRACE("programs " + std::to_string(c.programs) + ", draw " + std::to_string(c.draw));
        EXPECT_EQ(OfficeUtils::OrderPriceFor(c.programs, c.draw), c.price);
        // Single precision leaves the duration a few microseconds off the whole minute.
        EXPECT_NEAR(static_cast<double>(OfficeUtils::OrderDurationFor(c.programs, c.draw)),
            static_cast<double>(c.minutes * Constants::TicksPerMinute), 10000.0);
    }
}

struct ExpCase {
    std::int64_t id;
    std::int64_t exp;
};

// The growth is much slower than the id: a hundred times the id earns about ten times the
// experience.
TEST(OfficeUtilsOrderTest, ExperienceGrowsWithTheOrderId)
{
    for (const auto& c : {ExpCase {1, 10}, ExpCase {2, 14}, ExpCase {10, 32}, ExpCase {100, 102}}) {
        Order order;
        order.Id = c.id;
        EXPECT_EQ(OfficeUtils::GetOrderExp(order), c.exp) << "id " << c.id;
    }
}

class OfficeUtilsTest : public testing::Test {
protected:
    void SetUp() override
    {
        game.AdvanceFrames(1);
        // The first number is health and the last is energy. The tests below count on starting
        // with 10000 energy, so that a charge of 50 leaves 9950.
        Testing::SetBars(game.Data(), 100000, 20000, 10000);
    }

    // Replaces the drawn price and duration, so a test can expect exact amounts while the other
    // fields stay as drawn. The order is not stored yet.
    Order OrderOf(std::int64_t price, std::int64_t duration)
    {
        Order order = OfficeUtils::GetRandomOrder();
        order.SetPriceChecked(price);
        order.SetDurationChecked(duration);
        return order;
    }

    // Workplace 1 bought and working on an order of that price, started now.
    Order TakenOrder(std::int64_t price, std::int64_t duration = Constants::TicksPerHour)
    {
        // The purchase is written directly and costs nothing, but it does send the workplaces
        // message, which a test that counts messages must allow for.
        OfficeUtils::SetWorkplacePurchased(Workplace1(), true);
        Order order = OrderOf(price, duration);
        EXPECT_TRUE(OfficeUtils::TakeOrderToWork(Workplace1(), order));
        return order;
    }

    static const Workplace& Workplace1() { return WorkplacesContainer::GetWorkplace(1); }

    Testing::GameHost game;
};

// Offers are random, so the checks hold for ranges and for pairs of keys and are repeated over 20
// draws.
TEST_F(OfficeUtilsTest, AnOfferIsAFreshUnstoredOrder)
{
    for (int i = 0; i < 20; ++i) {
        Order offer = OfficeUtils::GetRandomOrder();
        // The id is -1 until the order is stored.
        EXPECT_EQ(offer.Id, -1);
        // "order_name_N" goes with "order_description_N", N from 1 to 10.
        ASSERT_TRUE(offer.NameKey.starts_with("order_name_")) << offer.NameKey;
        const std::string number = offer.NameKey.substr(std::string("order_name_").size());
        EXPECT_GE(std::stoi(number), 1);
        EXPECT_LE(std::stoi(number), 10);
        EXPECT_EQ(offer.DescriptionKey, "order_description_" + number);
        EXPECT_TRUE(offer.IconName == "app" || offer.IconName == "game") << offer.IconName;
        // 90 and 210 are the outer bands of the table above for a player with no programs and no
        // rebirths.
        EXPECT_GE(offer.GetCheckedPrice(game.Data()), 90);
        EXPECT_LE(offer.GetCheckedPrice(game.Data()), 210);
        EXPECT_EQ(offer.GetCheckedSold(game.Data()), 0);
        EXPECT_EQ(offer.StartTime, 0);
        EXPECT_EQ(offer.WorkplaceNumber, 0);
    }
    EXPECT_TRUE(game.Data().GetOrders().empty());
}

// The extremes of 500 draws must be the outer bands exactly. If the draws spread evenly over 0 to
// 449, the top band holds 10 of them and comes up about 11 times in 500, so missing it is very
// unlikely.
TEST_F(OfficeUtilsTest, EachRebirthDoublesTheDrawnPrices)
{
    for (const std::int64_t rebirths : {0, 1, 2}) {
        game.Data().SetLong(PlayerStateContainer::rebirthKey, rebirths);
        // One shift for each rebirth: two rebirths give a rate of 4, and prices from 360 to 840.
        const std::int64_t rate = std::int64_t {1} << rebirths;
        std::int64_t lowest = 1000000;
        std::int64_t highest = 0;
        for (int i = 0; i < 500; ++i) {
            const auto price = OfficeUtils::GetOrderPrice();
            lowest = std::min(lowest, price);
            highest = std::max(highest, price);
        }
        EXPECT_EQ(lowest, 90 * rate) << rebirths << " rebirths";
        EXPECT_EQ(highest, 210 * rate) << rebirths << " rebirths";
    }
}

// The offer still has id -1, so its experience is worked out from the id the store would give
// next. The same untouched offer is therefore worth more once other orders have been stored.
TEST_F(OfficeUtilsTest, AnOfferEarnsTheExperienceOfTheIdItWillGet)
{
    Order offer = OfficeUtils::GetRandomOrder();
    EXPECT_EQ(OfficeUtils::GetOrderExp(offer), 10) << "the first order gets id 1";
    for (int i = 0; i < 9; ++i) {
        Order stored = OfficeUtils::GetRandomOrder();
        game.Data().SaveOrder(stored);
    }
    EXPECT_EQ(OfficeUtils::GetOrderExp(offer), 32) << "after nine stored orders it gets id 10";
}

TEST_F(OfficeUtilsTest, TakingAnOrderStartsItAtTheWorkplaceAndStoresIt)
{
    Testing::LogCapture log;
    Testing::MessageRecorder messages({std::string(AppConstants::MessageWorkplacesChanged)});
    // The order is changed in place: the caller's copy receives the id, the workplace and the
    // start that were stored.
    Order order = TakenOrder(150);

    EXPECT_EQ(order.Id, 1);
    EXPECT_EQ(order.WorkplaceNumber, 1);
    EXPECT_EQ(order.StartTime, game.ClockTicks());
    ASSERT_EQ(game.Data().GetOrders().size(), 1u);
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Workplace1())->Id, order.Id);
    // Workplace 1 is the sole one bought, so once it is busy there is none free and the result is
    // null.
    EXPECT_EQ(OfficeUtils::GetFreeWorkspace(), nullptr);
    EXPECT_EQ(messages.Count(AppConstants::MessageWorkplacesChanged), 2u) << "bought, then taken";
    EXPECT_TRUE(log.HasLineStartingWith("[OfficeUtils] TakeOrderToWork : 1"));
}

TEST_F(OfficeUtilsTest, ABusyOrUnboughtWorkplaceTakesNoOrder)
{
    Order first = TakenOrder(150);
    Order second = OfficeUtils::GetRandomOrder();
    EXPECT_FALSE(OfficeUtils::TakeOrderToWork(Workplace1(), second));
    EXPECT_FALSE(OfficeUtils::TakeOrderToWork(WorkplacesContainer::GetWorkplace(2), second));
    // A refusal leaves the caller's order as it was, without an id, so it can still be offered
    // elsewhere.
    EXPECT_EQ(second.Id, -1);
    EXPECT_EQ(game.Data().GetOrders().size(), 1u);
}

TEST_F(OfficeUtilsTest, AnOrderCompletesOneTickAfterItsDuration)
{
    const auto duration = Constants::TicksPerHour;
    Order order = TakenOrder(150, duration);
    // The clock stands exactly at the end of the duration, and that does not yet count as
    // completed; the comparison is strict.
    game.AdvanceClock(duration);
    EXPECT_FALSE(order.Completed(game.Data()));
    EXPECT_FALSE(OfficeUtils::SellOrder(Workplace1(), order)) << "not done yet";
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 0);

    game.AdvanceClock(1);
    EXPECT_TRUE(order.Completed(game.Data()));
}

TEST_F(OfficeUtilsTest, TheOfficeAlertsWhileACompletedOrderWaitsForSale)
{
    TakenOrder(150);
    game.AdvanceClock(Constants::TicksPerHour + 1);
    // The order is finished, but the alert also asks for a bought office, and the helper bought
    // just the workplace.
    EXPECT_FALSE(OfficeUtils::HasOrderToSell()) << "no office bought";
    game.Data().SetLong(OfficeUtils::OfficePref, 1);
    EXPECT_TRUE(OfficeUtils::HasOrderToSell());
    // One tick past the end less two ticks is one tick before it, so the order runs again and the
    // alert goes out.
    game.AdvanceClock(-2);
    EXPECT_FALSE(OfficeUtils::HasOrderToSell()) << "still running";
}

TEST_F(OfficeUtilsTest, SellingACompletedOrderPaysTheBankOnceAndFreesTheWorkplace)
{
    Testing::AnalyticsRecorder analytics;
    // 211 lies just above the highest drawn price of 210, so the payment cannot be mistaken for a
    // drawn one.
    Order order = TakenOrder(211);
    game.AdvanceClock(Constants::TicksPerHour + 1);
    const auto exp = PlayerStateContainer::GetExp();
    const auto cash = PlayerStateContainer::GetCashMoney();

    ASSERT_TRUE(OfficeUtils::SellOrder(Workplace1(), order));

    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 211);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash);
    EXPECT_EQ(PlayerStateContainer::GetExp() - exp, 10);
    // One charge of 50 for the whole path, which means that taking the order through
    // TakeOrderToWork costs no energy.
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - 50);
    EXPECT_EQ(game.Data().GetLong(OfficeUtils::CompleteProjectCountPref), 1);
    EXPECT_EQ(game.Data().GetLong(OfficeUtils::CompleteProjectsMoneyPref), 211);
    EXPECT_TRUE(game.Data().GetOrders().empty());
    // The caller's order is marked as sold too, not just removed from the store.
    EXPECT_EQ(order.GetCheckedSold(game.Data()), 1);
    EXPECT_EQ(OfficeUtils::GetFreeWorkspace(), &Workplace1());
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "ORDER_SOLD");
    EXPECT_EQ(analytics.events[0].Id(), 1);

    // The caller may still hold the sold order. As the store no longer has it, the second sale is
    // refused and neither the money nor the counter moves.
    EXPECT_FALSE(OfficeUtils::SellOrder(Workplace1(), order)) << "a second press on the same row";
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 211);
    EXPECT_EQ(game.Data().GetLong(OfficeUtils::CompleteProjectCountPref), 1);
}

TEST_F(OfficeUtilsTest, ASoldOrderEarnsInterestFromItsSale)
{
    game.Data().SetLong(PlayerStateContainer::BankMoneyPrefName, 1);
    // A tiny deposit dated 30 days back. Had the sale kept that date, the large payment would
    // count as if it had lain in the bank for those 30 days.
    game.Data().SetLong(Bank::DepositUtils::DepositDatePrefName, game.ClockTicks() - 30 * Constants::TicksPerDay);
    Order order = TakenOrder(1000000);
    game.AdvanceClock(Constants::TicksPerHour + 1);
    ASSERT_TRUE(OfficeUtils::SellOrder(Workplace1(), order));
    // The sale moves the deposit date to its own moment.
    EXPECT_EQ(game.Data().GetLong(Bank::DepositUtils::DepositDatePrefName), game.ClockTicks());
}

TEST_F(OfficeUtilsTest, AnOrderWithACorruptPriceIsNotPaid)
{
    Order order = TakenOrder(211);
    // The damage goes into the stored copy while the order in hand stays intact. The throw below
    // shows that the sale checks what is stored and does not rely on the caller's price.
    Order stored = *OfficeUtils::GetWorkspaceOrder(Workplace1());
    stored.PriceHash = "00000000000000000000000000000000";
    game.Data().SaveOrder(stored);
    game.AdvanceClock(Constants::TicksPerHour + 1);

    EXPECT_THROW(OfficeUtils::SellOrder(Workplace1(), order), Library::Data::DataCorruptedError);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 0);
    // After the failure the stored order reads as a price of 0 without throwing again, and it is
    // still at its workplace.
    EXPECT_EQ(OfficeUtils::GetWorkspaceOrder(Workplace1())->GetCheckedPrice(game.Data()), 0) << "repaired";
}

TEST_F(OfficeUtilsTest, CancellingTakesHalfThePriceEvenIntoDebt)
{
    // Half of 211 in whole numbers is 105, so 1000 becomes 895 and 0 becomes -105. The second
    // round can take a new order because the first cancellation freed the workplace.
    for (const std::int64_t cash : {1000, 0}) {
        SCOPED_TRACE(cash);
        Order order = TakenOrder(211);
        Testing::SetCash(cash);
        const auto energy = PlayerStateContainer::GetEnergy();

        ASSERT_TRUE(OfficeUtils::CancelOrderWithPenalty(Workplace1(), order));

        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash - 105);
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 50);
        EXPECT_TRUE(game.Data().GetOrders().empty());
        EXPECT_FALSE(OfficeUtils::CancelOrderWithPenalty(Workplace1(), order)) << "already cancelled";
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash - 105);
    }
}

TEST_F(OfficeUtilsTest, EachVideoStartsTheOpenOrderHalfAnHourEarlier)
{
    // This copy keeps its original start, since shortening changes the stored order; that makes it
    // the base for the comparison.
    Order order = TakenOrder(150);
    ASSERT_TRUE(OfficeUtils::ShortenOrder(Workplace1()));
    ASSERT_TRUE(OfficeUtils::ShortenOrder(Workplace1()));
    EXPECT_EQ(
        OfficeUtils::GetWorkspaceOrder(Workplace1())->StartTime, order.StartTime - 2 * 30 * Constants::TicksPerMinute);
    // Workplace 2 has no order, so there is nothing to shorten and the call reports false.
    EXPECT_FALSE(OfficeUtils::ShortenOrder(WorkplacesContainer::GetWorkplace(2)));
}

TEST_F(OfficeUtilsTest, ShowingTheTakeConfirmationCostsEnergyAndThenHealth)
{
    // The clip is added first so that the headless audio has it to play and can list it as played.
    game.Audio().AddClip("fx_job_get");
    Testing::SetBars(game.Data(), 100000, 20000, 100);
    OfficeUtils::ChargeOrderConfirmation();
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 50);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);

    // The first charge took 100 down to 50 and left health alone. This one empties the bar, and
    // health then pays 50 as well.
    OfficeUtils::ChargeOrderConfirmation();
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 0);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000 - 50);
    EXPECT_EQ(std::count_if(game.Audio().Played().begin(), game.Audio().Played().end(),
                  [](const auto& clip) { return clip.clip == "fx_job_get"; }),
        2);
}

// Lets the office and a workplace go through the same steps: buy runs the purchase, bought reads
// the state, and id is empty where the event carries no number.
struct PurchaseCase {
    const char* what;
    std::function<Result()> buy;
    std::function<bool()> bought;
    std::int64_t price;
    const char* event;
    std::optional<std::int32_t> id;
};

// Cash one short of the price buys nothing; exactly the price buys it, once.
TEST_F(OfficeUtilsTest, TheOfficeAndAWorkplaceNeedCashAtLeastTheirPrice)
{
    // Workplace 2 is bought while workplace 1 is not, so BuyWorkplace itself does not insist on
    // the order of numbers.
    const auto& workplace2 = WorkplacesContainer::GetWorkplace(2);
    const PurchaseCase cases[] = {
        {"office", &OfficeUtils::BuyOffice, &OfficeUtils::IsOfficePurchased, 5000, "OFFICE_PURCHASED", std::nullopt},
        {"workplace 2", [&] { return OfficeUtils::BuyWorkplace(workplace2); }, [&] { return workplace2.Purchased(); },
            10000, "WORKPLACE_PURCHASE", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case. It also covers the failed try, so the single event found
        // later proves that the failure sent none.
        Testing::AnalyticsRecorder analytics;
        Testing::SetCash(c.price - 1);
        EXPECT_EQ(c.buy(), Result::NotEnoughMoney);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), c.price - 1);
        EXPECT_FALSE(c.bought());

        Testing::SetCash(c.price);
        const auto energy = PlayerStateContainer::GetEnergy();
        EXPECT_EQ(c.buy(), Result::Purchased);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 50);
        EXPECT_TRUE(c.bought());
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, c.event);
        EXPECT_EQ(analytics.events[0].Id(), c.id);

        // The cash is filled up again so that a lack of money cannot be the reason for the
        // refusal. The full amount must still be there afterwards.
        Testing::SetCash(c.price);
        EXPECT_EQ(c.buy(), Result::AlreadyPurchased);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), c.price);
    }
}

TEST_F(OfficeUtilsTest, NotEnoughMoneyHasItsOwnTextsInDebt)
{
    // A balance of exactly 0 is not debt; the other texts begin at -1.
    Testing::SetCash(0);
    EXPECT_EQ(OfficeUtils::GetNotEnoughMoneyKeys().title, "no_enough_money_title");
    EXPECT_EQ(OfficeUtils::GetNotEnoughMoneyKeys().message, "no_enough_money_message");
    Testing::SetCash(-1);
    EXPECT_EQ(OfficeUtils::GetNotEnoughMoneyKeys().title, "no_enough_money_title_less_zero");
    EXPECT_EQ(OfficeUtils::GetNotEnoughMoneyKeys().message, "no_enough_money_message_less_zero");
}

// Buy the office and a workplace, take an order, come back after its duration, sell it.
TEST_F(OfficeUtilsTest, ScenarioFromTheOfficeToASoldOrder)
{
    // The player is signed in before the purchase, as the achievement is looked up in the games
    // service afterwards. The frames that follow let the sign-in and later the achievement come
    // through.
    Library::Common::Context::ServicesHelper()->SignInServices([](bool) {});
    game.AdvanceFrames(2);
    // 5000 for the office and 3000 for the first workplace, which leaves exactly 0.
    Testing::SetCash(8000);
    ASSERT_EQ(OfficeUtils::BuyOffice(), Result::Purchased);
    game.AdvanceFrames(2);
    const auto& games = *game.HostObject()->GetComponent<Library::Platform::StandInServices>()->Games();
    EXPECT_DOUBLE_EQ(games.ProgressOf(AppConstants::AchievementOpenOffice()), 100.0);
    ASSERT_EQ(OfficeUtils::BuyWorkplace(*OfficeUtils::GetNextWorkplaceToBuy()), Result::Purchased);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - 2 * 50);

    Order offer = OfficeUtils::GetRandomOrder();
    const auto* workplace = OfficeUtils::GetFreeWorkspace();
    ASSERT_EQ(workplace, &Workplace1());
    OfficeUtils::ChargeOrderConfirmation();
    ASSERT_TRUE(OfficeUtils::TakeOrderToWork(*workplace, offer));
    // The price is noted before the restart, so the later payment is compared with what was agreed
    // when the order was taken.
    const auto price = offer.GetCheckedPrice(game.Data());

    game.Restart();
    game.AdvanceFrames(1);
    // One tick beyond the duration, since an order that has just reached its end is not completed
    // yet.
    game.AdvanceClock(offer.GetCheckedDuration(game.Data()) + 1);
    // The order is read back from the store and not taken from the offer in memory, which is what
    // shows that it was kept.
    auto running = OfficeUtils::GetWorkspaceOrder(*workplace);
    ASSERT_TRUE(running.has_value()) << "the order survives a restart";
    ASSERT_TRUE(OfficeUtils::SellOrder(*workplace, *running));

    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), price);
    EXPECT_EQ(game.Data().GetLong(OfficeUtils::CompleteProjectsMoneyPref), price);
    EXPECT_EQ(OfficeUtils::GetFreeWorkspace(), workplace);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
