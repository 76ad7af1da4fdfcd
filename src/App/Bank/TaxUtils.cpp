/*
 * Adds an earning to two running totals in the data store: a tenth of the amount and a count.
 */
#include "App/Bank/TaxUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"

namespace Quorvane::Kestravon::App::Bank {

void TaxUtils::OnEarnMoney(std::int64_t moneyCount)
{
    auto& store = DevContext::DevDataHelper();
    // An earning of 99 adds 9, as the cast drops the fraction.
    store.AppendLong(TaxValuePref, static_cast<std::int64_t>(static_cast<float>(moneyCount) * 0.1f));
    store.AppendLong(TaxEarningsPref, 1);
}

std::int64_t TaxUtils::GetTaxValue()
{
    return 0;
}

} // namespace Quorvane::Kestravon::App::Bank
