/*
 * Draws random order offers, moves orders through a workplace and charges or pays for the office's
 * actions. An offer becomes open in TakeOrderToWork, which saves it, and leaves the store again
 * through SellOrder or CancelOrderWithPenalty. These two first fetch the stored order again, so
 * the caller's copy serves to identify it and not to set the price. Orders and purchase flags live
 * in the shared DevDataHelper store. Changes are stored before the matching message is broadcast,
 * so that listeners read the new state.
 */
#include "App/Office/OfficeUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/ActionCost.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Constants.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quorvane::Kestravon::App::Office {

using Helpers::ActionCost;
using Library::Messenger;
using PlayerState::PlayerStateContainer;

namespace {

// Upper bounds of the draws in [0, 450) and the factor each band gives; the last band runs to
// the end. Prices favour low factors, durations long ones.
constexpr std::array<int, 8> FactorBands {90, 170, 240, 300, 350, 390, 420, 440};
// The bands narrow from 90 draws to 10, so 0.6 comes up in 90 of 450 draws and 1.4 in 10. There
// must be one factor more than there are bounds, as draws from 440 on give index 8.
constexpr std::array<float, 9> PriceFactors {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
constexpr std::array<float, 9> DurationFactors {1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f};

float FactorFor(const std::array<float, 9>& factors, int draw)
{
    // upper_bound finds the first bound greater than the draw, so a bound belongs to the band
    // above it: 89 gives index 0, 90 gives index 1.
    const auto band = std::upper_bound(FactorBands.begin(), FactorBands.end(), draw) - FactorBands.begin();
    return factors[static_cast<std::size_t>(band)];
}

int DrawFactor()
{
    return Host::Random::Range(0, OfficeUtils::FactorDraws);
}

std::int64_t ProgramCount()
{
    auto& store = DevContext::DevDataHelper();
    return static_cast<std::int64_t>(store.GetApps().size() + store.GetGames().size());
}

float GameClockMinute()
{
    return static_cast<float>(PlayerState::TimeUtils::GetGameDateTime().Minute);
}

// The stored open order of the workplace when it is the given one (same id).
std::optional<Order> StoredOpenOrder(const Workplace& workplace, const Order& order)
{
    auto stored = OfficeUtils::GetWorkspaceOrder(workplace);
    if (!stored || stored->Id != order.Id) {
        return std::nullopt;
    }
    return stored;
}

} // namespace

Order OfficeUtils::GetRandomOrder()
{
    // One index serves both the name and the description, so the two texts stay a pair; the icon
    // is drawn apart from them.
    const auto index = static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(OrderNameKeys.size())));
    const auto icon = static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(OrderNameIcons.size())));
    Order order;
    // The Id has to be set before the checked setters run, because it is part of their checksums.
    order.Id = -1;
    order.NameKey = std::string(OrderNameKeys[index]);
    order.DescriptionKey = std::string(OrderDescriptionKeys[index]);
    order.IconName = std::string(OrderNameIcons[icon]);
    order.SetPriceChecked(GetOrderPrice());
    order.SetDurationChecked(GetOrderDuration());
    order.SetSoldChecked(0);
    order.StartTime = 0;
    order.WorkplaceNumber = 0;
    return order;
}

std::int64_t OfficeUtils::OrderPriceFor(std::int64_t programCount, int draw)
{
    // Six programs give sqrt(6 * 0.5 + 1) = 2 and a base of 300; a draw of 300 has factor 1.0 and
    // leaves 300, a draw of 0 has 0.6 and gives 180. The added 1 keeps the base at 150 with no
    // programs.
    const float base = std::sqrt(static_cast<float>(programCount) * 0.5f + 1.0f) * 150.0f;
    return static_cast<std::int64_t>(base * FactorFor(PriceFactors, draw));
}

std::int64_t OfficeUtils::OrderDurationFor(std::int64_t programCount, int draw)
{
    // With 48 programs the root is sqrt(48 * 0.5 * 0.125 + 1) = 2 hours; the half hour added below
    // makes 2.5 hours before the factor.
    const float hours = std::sqrt(static_cast<float>(programCount) * 0.5f * 0.125f + 1.0f);
    const float ticks = hours * static_cast<float>(Library::Constants::TicksPerHour)
        + static_cast<float>(Library::Constants::TicksPerHour / 2);
    return static_cast<std::int64_t>(ticks * FactorFor(DurationFactors, draw));
}

std::int64_t OfficeUtils::GetOrderPrice()
{
    const auto price = OrderPriceFor(ProgramCount(), DrawFactor());
    // The fraction is cut off a second time here: a price of 181 at a rate of 1.5 gives 271.
    return static_cast<std::int64_t>(static_cast<double>(price) * Coding::ProgrammUtils::GetRebirthRate());
}

std::int64_t OfficeUtils::GetOrderDuration()
{
    return OrderDurationFor(ProgramCount(), DrawFactor());
}

std::int64_t OfficeUtils::GetOrderExp(const Order& order)
{
    auto id = order.Id;
    // An offer has no id yet, so one above the highest stored id is used, or 1 when the store is
    // empty. Id 1 gives 10 experience and id 100 gives 102.
    if (id <= 0) {
        id = 1;
        for (const auto& stored : DevContext::DevDataHelper().GetOrders()) {
            id = std::max(id, stored.Id + 1);
        }
    }
    return static_cast<std::int64_t>(std::sqrt(static_cast<float>(id) * 1.05f) * 10.0f);
}

const Workplace* OfficeUtils::GetFreeWorkspace()
{
    // The pointer refers to the container's own workplace, not to a copy.
    for (const auto& workplace : WorkplacesContainer::GetWorkplaces()) {
        if (workplace.Purchased() && !GetWorkspaceOrder(workplace)) {
            return &workplace;
        }
    }
    return nullptr;
}

std::optional<Order> OfficeUtils::GetWorkspaceOrder(const Workplace& workplace)
{
    // Reads Sold directly, without its checksum, so this lookup neither repairs an order nor
    // throws. The result is a copy; changes to it need SaveOrder to reach the store.
    for (auto& order : DevContext::DevDataHelper().GetOrders()) {
        if (order.Sold <= 0 && order.WorkplaceNumber == workplace.Number()) {
            return order;
        }
    }
    return std::nullopt;
}

bool OfficeUtils::TakeOrderToWork(const Workplace& workplace, Order& order)
{
    if (!workplace.Purchased() || GetWorkspaceOrder(workplace)) {
        return false;
    }
    auto& store = DevContext::DevDataHelper();
    // Both fields are set before saving, so the stored order already has its workplace and start
    // time. The caller's order is changed too.
    order.WorkplaceNumber = workplace.Number();
    order.StartTime = Host::Clock::UtcNowTicks();
    store.SaveOrder(order);
    Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
    Host::Log::Write("[OfficeUtils] TakeOrderToWork : " + std::to_string(store.GetOrders().size()));
    return true;
}

void OfficeUtils::SetOrderSold(const Workplace& /*workplace*/, Order& order, bool sold)
{
    // The flag is set on the caller's order; the stored one is removed whichever value is given.
    order.SetSoldChecked(sold ? 1 : 0);
    DevContext::DevDataHelper().RemoveOrder(order);
    Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
}

void OfficeUtils::CancelOrder(const Workplace& /*workplace*/, const Order& order)
{
    DevContext::DevDataHelper().RemoveOrder(order);
    Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
}

void OfficeUtils::SetWorkplacePurchased(const Workplace& workplace, bool purchased)
{
    DevContext::DevDataHelper().SetLong(workplace.GetPrefName(), purchased ? 1 : 0);
    Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
}

bool OfficeUtils::IsWorkplacePurchased(const Workplace& workplace)
{
    return DevContext::DevDataHelper().GetLong(workplace.GetPrefName()) > 0;
}

bool OfficeUtils::IsWorkplaceUnlocked(const Workplace& workplace)
{
    // Workplace 1 has no predecessor, and testing for it first avoids looking up number 0.
    return workplace.Number() == 1 || WorkplacesContainer::GetWorkplace(workplace.Number() - 1).Purchased();
}

bool OfficeUtils::IsOfficePurchased()
{
    return DevContext::DevDataHelper().GetLong(OfficePref) == 1;
}

bool OfficeUtils::HasOrderToSell()
{
    if (!IsOfficePurchased()) {
        return false;
    }
    auto& store = DevContext::DevDataHelper();
    // A copy: checking an order may save it repaired, which changes the held list.
    auto orders = store.GetOrders();
    for (auto& order : orders) {
        // The sold flag is checked only for completed orders. A value that fails its checksum
        // throws out of this method, and the orders after it are not looked at.
        if (order.Completed(store) && order.GetCheckedSold(store) == 0) {
            return true;
        }
    }
    return false;
}

const Workplace* OfficeUtils::GetNextWorkplaceToBuy()
{
    for (const auto& workplace : WorkplacesContainer::GetWorkplaces()) {
        if (!workplace.Purchased()) {
            return &workplace;
        }
    }
    return nullptr;
}

void OfficeUtils::ChargeOrderConfirmation()
{
    ActionCost::TakeEnergyOrHealth();
    Library::Common::Context::PlaySound(TakeOrderSound);
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

bool OfficeUtils::SellOrder(const Workplace& workplace, Order& order)
{
    auto& store = DevContext::DevDataHelper();
    // Works on the stored copy; after a sale the order is removed, so a second call with the same
    // id finds nothing and pays nothing.
    auto stored = StoredOpenOrder(workplace, order);
    if (!stored || !stored->Completed(store)) {
        return false;
    }
    // The checked price is read before any payment, because a checksum mismatch throws and must
    // not leave the sale half done.
    const auto price = stored->GetCheckedPrice(store);
    Bank::DepositUtils::PayIn(price);
    PlayerStateContainer::AddExp(GetOrderExp(*stored));
    SetOrderSold(workplace, *stored, true);
    ActionCost::TakeEnergy();
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    store.AppendLong(CompleteProjectsMoneyPref, price);
    store.AppendLong(CompleteProjectCountPref, 1);
    FBEventController::LogSumEvent("ORDER_SOLD", static_cast<std::int32_t>(stored->Id), GameClockMinute());
    // Hands the sold state back to the caller; when the sale is refused, the caller's order stays
    // as it was.
    order = *stored;
    return true;
}

bool OfficeUtils::CancelOrderWithPenalty(const Workplace& workplace, const Order& order)
{
    auto stored = StoredOpenOrder(workplace, order);
    if (!stored) {
        return false;
    }
    // The price is checked before the cash changes, so a mismatch throws with nothing taken.
    // Integer division rounds the penalty down: a price of 301 costs 150.
    PlayerStateContainer::AddCashMoney(-(stored->GetCheckedPrice(DevContext::DevDataHelper()) / 2));
    CancelOrder(workplace, *stored);
    ActionCost::TakeEnergy();
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    return true;
}

bool OfficeUtils::ShortenOrder(const Workplace& workplace)
{
    auto order = GetWorkspaceOrder(workplace);
    if (!order) {
        return false;
    }
    // Moving the start back leaves the duration and its checksum alone. A 90-minute order started
    // at 12:00 then counts from 11:30 and ends at 13:00, not 13:30.
    order->StartTime -= VideoTimeSpeedUp;
    DevContext::DevDataHelper().SaveOrder(*order);
    return true;
}

OfficeUtils::PurchaseResult OfficeUtils::BuyOffice()
{
    // Ownership is tested before cash, so an owner short of money still gets AlreadyPurchased.
    // Cash of exactly 5000 is enough and leaves 0.
    if (IsOfficePurchased()) {
        return PurchaseResult::AlreadyPurchased;
    }
    if (PlayerStateContainer::GetCashMoney() < OfficePrice) {
        return PurchaseResult::NotEnoughMoney;
    }
    PlayerStateContainer::AddCashMoney(-OfficePrice);
    DevContext::DevDataHelper().SetLong(OfficePref, 1);
    ActionCost::TakeEnergy();
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    // Without a services helper the achievement is skipped, and the purchase still stands.
    if (auto* services = Library::Common::Context::ServicesHelper()) {
        services->SendAchiev(AppConstants::AchievementOpenOffice());
    }
    FBEventController::LogSumEvent("OFFICE_PURCHASED", GameClockMinute());
    return PurchaseResult::Purchased;
}

OfficeUtils::PurchaseResult OfficeUtils::BuyWorkplace(const Workplace& workplace)
{
    if (workplace.Purchased()) {
        return PurchaseResult::AlreadyPurchased;
    }
    if (PlayerStateContainer::GetCashMoney() < workplace.Price()) {
        return PurchaseResult::NotEnoughMoney;
    }
    PlayerStateContainer::AddCashMoney(-workplace.Price());
    // The cash is taken first, as this call broadcasts the workplace change and listeners should
    // find the price already paid.
    SetWorkplacePurchased(workplace, true);
    ActionCost::TakeEnergy();
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    FBEventController::LogSumEvent(
        "WORKPLACE_PURCHASE", static_cast<std::int32_t>(workplace.Number()), GameClockMinute());
    return PurchaseResult::Purchased;
}

OfficeUtils::MessageKeys OfficeUtils::GetNotEnoughMoneyKeys()
{
    // Cash of exactly 0 is not debt and gets the ordinary texts.
    if (PlayerStateContainer::GetCashMoney() < 0) {
        return {"no_enough_money_title_less_zero", "no_enough_money_message_less_zero"};
    }
    return {"no_enough_money_title", "no_enough_money_message"};
}

} // namespace Quorvane::Kestravon::App::Office
