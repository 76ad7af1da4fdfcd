#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::Bank {

// The record of the player's earnings: how many there were and a tenth of their sum. No tax is
// ever due.
class TaxUtils {
public:
    TaxUtils() = delete;

    static constexpr std::string_view TaxValuePref = "tax_value";
    static constexpr std::string_view TaxEarningsPref = "tax_earnings";

    // Records one earning: a tenth of it (single precision, truncated) and one more earning.
    static void OnEarnMoney(std::int64_t moneyCount);
    // Always 0.
    static std::int64_t GetTaxValue();
};

} // namespace Quorvane::Kestravon::App::Bank
