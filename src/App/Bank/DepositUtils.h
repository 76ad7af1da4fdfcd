#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::Bank {

// The bank deposit: bank money grows by 5 % a day, compounded over the time since the last credit
// whenever it is worked out (the top-up page opens, the game comes back after time away). Also
// the moves of money between cash and the bank that the deposit pages make.
class DepositUtils {
public:
    DepositUtils() = delete;

    // The deposit clock: UTC ticks of the last credit or restart; 0 = never set.
    static constexpr std::string_view DepositDatePrefName = "player_state_deposit_date_1";
    // The growth factor of one day (single precision, so a little under 1.05).
    static constexpr float DepositMonthMultiplier = 1.05f;

    // Credits the interest of the time on the deposit clock and returns the bank balance.
    // Without a positive balance or a set clock it only starts the clock. A credit that comes to
    // less than a whole unit leaves the clock running, unless forced; a credit restarts it.
    // A balance that would grow beyond the largest amount stops there.
    static std::int64_t AddDepositPercents(bool forced);
    // At least one whole day on the deposit clock (always, while it was never set).
    static bool DepositReady();

    // The step of the amount buttons: 5 % of the source (cash or bank balance), at least 1.
    static std::int64_t GetAmountStep(std::int64_t source);
    // The amount one step down or up, kept within 0 and the source.
    static std::int64_t LessAmount(std::int64_t value, std::int64_t source);
    static std::int64_t MoreAmount(std::int64_t value, std::int64_t source);

    // Money paid into the bank: the interest due on the balance so far is credited first and the
    // deposit clock restarts, so the new money earns only from now on.
    static void PayIn(std::int64_t amount);
    // Moves the amount, cut to what the cash holds, into the bank (paid in as above). Costs the action's energy (and
    // health when no energy is left), even for 0.
    static void Deposit(std::int64_t value);
    // Moves the amount, cut to the bank balance, into the cash and records it as an earning.
    // Costs like a deposit.
    static void Withdraw(std::int64_t value);
};

} // namespace Quorvane::Kestravon::App::Bank
