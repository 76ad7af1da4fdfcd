/*
 * Answers whether a desk is bought or may be bought by passing the desk itself to OfficeUtils, and
 * builds its flag name from its number alone.
 */
#include "App/Office/Workplace.h"

#include "App/Office/OfficeUtils.h"

namespace Quorvane::Kestravon::App::Office {

Workplace::Workplace(std::int64_t number, std::int64_t price1, std::int64_t price2)
    : number_(number)
    , price1_(price1)
    , price2_(price2)
{
}

bool Workplace::Purchased() const
{
    return OfficeUtils::IsWorkplacePurchased(*this);
}

bool Workplace::Unlocked() const
{
    return OfficeUtils::IsWorkplaceUnlocked(*this);
}

std::string Workplace::GetPrefName() const
{
    // Workplace 3 gives "workplace_3", so changing the prefix or a number changes the name under
    // which the purchase flag is looked up.
    return "workplace_" + std::to_string(number_);
}

} // namespace Quorvane::Kestravon::App::Office
