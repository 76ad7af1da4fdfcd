/*
 * Builds an event's reward addends and computes from their sums what the event pays and costs. One
 * constructor stores the addends as given, the other splits totals into them. A money read goes
 * from the base sum through the rebirth rate to the doubling, while experience and popularity skip
 * the rate. Whether to double is decided anew on each read, so two reads may differ when the stamp
 * is written or a day runs out between them.
 */
#include "App/ConfCompetitions/Model/ConfCompetition.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "Host/Clock.h"
#include "Host/Random.h"
#include "Library/Constants.h"

#include <cmath>
#include <utility>

namespace Quorvane::Kestravon::App::ConfCompetitions::Model {

namespace {

std::int64_t Truncate(float value)
{
    return static_cast<std::int64_t>(value);
}

// The share of a total that a uniform draw in [0, 1] gives the first addend.
std::int64_t RandomShare(std::int64_t total)
{
    return Truncate(Host::Random::Value() * static_cast<float>(total));
}

} // namespace

ConfCompetition::ConfCompetition(ConfCompetitionType type, std::string nameKey, std::string descriptionKey,
    std::string iconName, std::int64_t exp1, std::int64_t exp2, std::int64_t money1, std::int64_t money2,
    std::int64_t popularity1, std::int64_t popularity2, float difficulty,
    PlayerState::Upgrades::UpgradeType upgradeType)
    : type_(type)
    , nameKey_(std::move(nameKey))
    , descriptionKey_(std::move(descriptionKey))
    , iconName_(std::move(iconName))
    , exp1_(exp1)
    , exp2_(exp2)
    , money1_(money1)
    , money2_(money2)
    , popularity1_(popularity1)
    , popularity2_(popularity2)
    , difficulty_(difficulty)
    , upgradeType_(upgradeType)
{
}

ConfCompetition::ConfCompetition(ConfCompetitionType type, std::string nameKey, std::string descriptionKey,
    std::string iconName, std::int64_t exp, std::int64_t money, std::int64_t popularity, float difficulty,
    PlayerState::Upgrades::UpgradeType upgradeType)
    : ConfCompetition(type, std::move(nameKey), std::move(descriptionKey), std::move(iconName), 0, 0, 0, 0, 0, 0,
        difficulty, upgradeType)
{
    // The second addend is the rest, so cutting the first never changes the sum: 500 with a draw
    // of 0.25 gives 125 and 375.
    exp1_ = RandomShare(exp);
    exp2_ = exp - exp1_;
    // For exp 99 the root is 10 and the product 283.33, cut to 283; with money 250 the second
    // addend becomes -33 and the sum is 250 again.
    money1_ = Truncate(std::sqrt(static_cast<float>(exp + 1)) * 50.0f * 0.85f * 2.0f / 3.0f);
    money2_ = money - money1_;
    popularity1_ = RandomShare(popularity);
    popularity2_ = popularity - popularity1_;
}

bool ConfCompetition::IsDoubleBonus() const
{
    const std::int64_t stamp
        = DevContext::DevDataHelper().GetLong(std::string(competitionTimer) + ConfCompetitionTypeNames.NameOf(type_));
    // Exactly one day after the stamp is still too early, since the comparison is strict.
    return stamp == 0 || Host::Clock::UtcNowTicks() - stamp > Library::Constants::TicksPerDay;
}

std::int64_t ConfCompetition::WithBonus(std::int64_t reward) const
{
    return IsDoubleBonus() ? reward * 2 : reward;
}

std::int64_t ConfCompetition::Exp() const
{
    return WithBonus(BaseExp());
}

std::int64_t ConfCompetition::SingleMoney() const
{
    return BaseMoney() * static_cast<std::int64_t>(Coding::ProgrammUtils::GetRebirthRate());
}

std::int64_t ConfCompetition::Money() const
{
    return WithBonus(SingleMoney());
}

std::int64_t ConfCompetition::Popularity() const
{
    return WithBonus(BasePopularity());
}

std::int64_t ConfCompetition::Price() const
{
    // A single reward of 750 costs 247, as 247.5 is cut and not rounded.
    return Truncate(static_cast<float>(SingleMoney()) * 0.33f);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions::Model
