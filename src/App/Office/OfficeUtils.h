#pragma once

#include "App/Office/Order.h"
#include "App/Office/Workplace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::App::Office {

// The office: offers of orders, which workplace does what, and the money, experience and energy
// of every office action. The screens only ask these rules and call them.
//
// An order is offered (Id -1, not stored), then open (stored, running), then completed (its time
// has passed) and finally sold (removed); an open order may be cancelled (removed) instead.
class OfficeUtils {
public:
    OfficeUtils() = delete;

    // 1 once the office is bought.
    static constexpr std::string_view OfficePref = "office";
    // Number and total price of the orders sold so far.
    static constexpr std::string_view CompleteProjectCountPref = "completed_projects_count";
    static constexpr std::string_view CompleteProjectsMoneyPref = "completed_projects_money";

    static constexpr std::int64_t OfficePrice1 = 4500;
    static constexpr std::int64_t OfficePrice2 = 500;
    static constexpr std::int64_t OfficePrice = OfficePrice1 + OfficePrice2;
    // How much earlier an order started after each rewarded video: 30 minutes.
    static constexpr std::int64_t VideoTimeSpeedUp = 18000000000;
    static constexpr std::string_view VideoPlace = "OFFICE_ORDER";
    static constexpr std::string_view TakeOrderSound = "fx_job_get";

    static constexpr std::array<std::string_view, 10> OrderNameKeys {"order_name_1", "order_name_2", "order_name_3",
        "order_name_4", "order_name_5", "order_name_6", "order_name_7", "order_name_8", "order_name_9",
        "order_name_10"};
    static constexpr std::array<std::string_view, 10> OrderDescriptionKeys {"order_description_1",
        "order_description_2", "order_description_3", "order_description_4", "order_description_5",
        "order_description_6", "order_description_7", "order_description_8", "order_description_9",
        "order_description_10"};
    static constexpr std::array<std::string_view, 2> OrderNameIcons {"app", "game"};

    // A fresh offer: a random title with its description, a random icon, price and duration drawn
    // independently. Nothing is stored.
    static Order GetRandomOrder();
    // Grows with the square root of the programs made so far, scaled by a random factor of 0.6 to
    // 1.4 (low factors likelier) and by the rebirth rate. 90 to 210 with no programs.
    static std::int64_t GetOrderPrice();
    // An hour and a half at first, growing slowly with the programs made, scaled by a random
    // factor of 1.4 to 0.6 (long ones likelier). 54 to 126 minutes with no programs.
    static std::int64_t GetOrderDuration();
    // The same for a given number of programs and a given draw in [0, FactorDraws), before the
    // rebirth rate.
    static constexpr int FactorDraws = 450;
    static std::int64_t OrderPriceFor(std::int64_t programCount, int draw);
    static std::int64_t OrderDurationFor(std::int64_t programCount, int draw);
    // Grows with the square root of the order's id; an offer uses the id it would be stored with.
    static std::int64_t GetOrderExp(const Order& order);

    // The first bought workplace, in number order, without an open order; nullptr when none.
    static const Workplace* GetFreeWorkspace();
    // The workplace's open order (Sold 0 or less), first in store order.
    static std::optional<Order> GetWorkspaceOrder(const Workplace& workplace);

    // Starts the order at the workplace now and stores it, which gives it its id. False, with
    // nothing changed, when the workplace is not bought or already has an open order.
    static bool TakeOrderToWork(const Workplace& workplace, Order& order);
    // Marks the order sold (1) or not (0) and removes it from the store.
    static void SetOrderSold(const Workplace& workplace, Order& order, bool sold);
    static void CancelOrder(const Workplace& workplace, const Order& order);

    static void SetWorkplacePurchased(const Workplace& workplace, bool purchased);
    static bool IsWorkplacePurchased(const Workplace& workplace);
    static bool IsWorkplaceUnlocked(const Workplace& workplace);
    static bool IsOfficePurchased();
    // The office is bought and some stored order is completed and not sold: the office alert.
    static bool HasOrderToSell();
    // The lowest-numbered workplace not bought; nullptr when all are.
    static const Workplace* GetNextWorkplaceToBuy();

    // Showing the confirmation of a new order costs the action's energy whatever the answer, and
    // health as well when that leaves no energy.
    static void ChargeOrderConfirmation();
    // Pays a completed order's price into the bank with its experience, counts it and removes it.
    // False, with nothing changed, when the order is not the workplace's open order any more (a
    // second press on a stale row) or is not completed yet.
    static bool SellOrder(const Workplace& workplace, Order& order);
    // Takes half the order's price from the cash (even into debt) and removes it. False, with
    // nothing changed, when the order is not the workplace's open order any more.
    static bool CancelOrderWithPenalty(const Workplace& workplace, const Order& order);
    // After a rewarded video: the workplace's open order, if it still has one, started 30
    // minutes earlier. False when the workplace has none.
    static bool ShortenOrder(const Workplace& workplace);

    enum class PurchaseResult { Purchased, AlreadyPurchased, NotEnoughMoney };
    // The office and a workplace need cash at least equal to their price; one already bought is
    // not paid for again.
    static PurchaseResult BuyOffice();
    static PurchaseResult BuyWorkplace(const Workplace& workplace);

    struct MessageKeys {
        std::string_view title;
        std::string_view message;
    };
    // The not-enough-money message for the current cash: its own texts when in debt.
    static MessageKeys GetNotEnoughMoneyKeys();
};

} // namespace Quorvane::Kestravon::App::Office
