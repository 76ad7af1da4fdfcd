/*
 * Moves money between cash and the bank and credits the interest that the bank balance earns over
 * time. Interest is worked out on demand from a stored date, not by a timer. Paying in settles the
 * interest first and then adds the new money. Deposit and Withdraw both limit the amount to what
 * is there and end in the same step, which charges the action and announces the change.
 */
#include "App/Bank/DepositUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/ActionCost.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Library/Constants.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"
#include "Library/Utils/MathA.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace Quorvane::Kestravon::App::Bank {

using Library::Constants;
using PlayerState::PlayerStateContainer;

namespace {

// The shortest of 15 or 17 significant digits that reads back as the same number.
std::string DaysText(double days)
{
    // A value such as 0.1 reads back exactly from 15 digits. One third does not and needs 17,
    // which is enough for any double.
    for (const int precision : {15, 17}) {
        std::ostringstream text;
        text.precision(precision);
        text << days;
        if (precision == 17 || std::stod(text.str()) == days) {
            return text.str();
        }
    }
    return {};
}

// The balance after that many days, truncated; the largest amount when it would not fit.
std::int64_t GrownBalance(std::int64_t balance, double days)
{
    const double grown
        = std::pow(static_cast<double>(DepositUtils::DepositMonthMultiplier), days) * static_cast<double>(balance);
    constexpr auto largest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // As a double, the largest amount rounds up to 2^63, so only values strictly below it fit. The
    // negated test also catches a result that is not a number, before the cast.
    if (!(grown < largest)) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(grown);
}

// Runs after both balances have changed, so that listeners such as the bank screen read the final
// values. A move of 0 gets here too and is charged like any other.
void FinishMove()
{
    Helpers::ActionCost::TakeEnergyOrHealth();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

} // namespace

std::int64_t DepositUtils::AddDepositPercents(bool forced)
{
    auto& store = DevContext::DevDataHelper();
    const auto balance = PlayerStateContainer::GetBankMoney();
    const auto clock = store.GetLong(DepositDatePrefName);
    const auto now = Host::Clock::UtcNowTicks();
    // With no money or no stored date there is nothing to earn on, so the period just starts now.
    if (balance < 1 || clock < 1) {
        store.SetLong(DepositDatePrefName, now);
        return balance;
    }
    // If the device clock was set back, the time passed counts as zero, not as negative days.
    const auto elapsed = std::max<std::int64_t>(0, now - clock);
    const double days = static_cast<double>(elapsed) / static_cast<double>(Constants::TicksPerDay);
    const auto added = GrownBalance(balance, days) - balance;
    Host::Log::Write("[DepositUtils] AddDepositPercents : days=" + DaysText(days)
        + "; added money=" + std::to_string(added) + "; deposit money=" + std::to_string(balance));
    // Keeping the old date lets short periods add up. If 10 has grown to 10.4, truncation leaves
    // nothing to add, and moving the date now would lose that 0.4. A forced call goes on and moves
    // the date anyway.
    if (added <= 0 && !forced) {
        return balance;
    }
    const auto credited = PlayerStateContainer::AddBankMoney(added);
    store.SetLong(DepositDatePrefName, now);
    return credited;
}

bool DepositUtils::DepositReady()
{
    const auto clock = DevContext::DevDataHelper().GetLong(DepositDatePrefName);
    // A stored date of 0 also counts as ready, since the difference is then far more than a day.
    return Host::Clock::UtcNowTicks() - clock >= Constants::TicksPerDay;
}

std::int64_t DepositUtils::GetAmountStep(std::int64_t source)
{
    // The fraction is cut off: 1000 gives 50 and 130 gives 6. A source of 15 gives 0, which
    // becomes 1 so that the buttons still change the amount.
    const auto step = static_cast<std::int64_t>(static_cast<float>(source) * 0.05f);
    return step == 0 ? 1 : step;
}

std::int64_t DepositUtils::LessAmount(std::int64_t value, std::int64_t source)
{
    // Near the ends the step is cut short: with a source of 1000, 30 goes down to 0, and
    // MoreAmount takes 980 up to 1000.
    return Library::Utils::MathA::Clamp(value - GetAmountStep(source), 0, std::max<std::int64_t>(source, 0));
}

std::int64_t DepositUtils::MoreAmount(std::int64_t value, std::int64_t source)
{
    return Library::Utils::MathA::Clamp(value + GetAmountStep(source), 0, std::max<std::int64_t>(source, 0));
}

void DepositUtils::PayIn(std::int64_t amount)
{
    // Interest is settled on the old balance before the new money arrives. Forcing it moves the
    // date even when nothing is added, so the new money earns nothing for the time before it was
    // paid in.
    AddDepositPercents(true);
    PlayerStateContainer::AddBankMoney(amount);
}

void DepositUtils::Deposit(std::int64_t value)
{
    // Cash is read again here, as it may have changed since the amount was chosen: 500 chosen with
    // 300 left deposits 300.
    const auto amount
        = Library::Utils::MathA::Clamp(value, 0, std::max<std::int64_t>(PlayerStateContainer::GetCashMoney(), 0));
    PayIn(amount);
    PlayerStateContainer::AddCashMoney(-amount);
    FinishMove();
}

void DepositUtils::Withdraw(std::int64_t value)
{
    const auto amount
        = Library::Utils::MathA::Clamp(value, 0, std::max<std::int64_t>(PlayerStateContainer::GetBankMoney(), 0));
    FBEventController::LogEvent("WITHDRAW_MADE", static_cast<std::int32_t>(amount));
    // The same limited amount leaves the bank, enters cash and is reported to TaxUtils, so the
    // three stay in step. Deposit makes no such report.
    PlayerStateContainer::AddBankMoney(-amount);
    PlayerStateContainer::AddCashMoney(amount);
    TaxUtils::OnEarnMoney(amount);
    FinishMove();
}

} // namespace Quorvane::Kestravon::App::Bank
