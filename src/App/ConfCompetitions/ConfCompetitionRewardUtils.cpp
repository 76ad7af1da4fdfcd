/*
 * Moves an event's costs and rewards between the event object, the player's state and the win
 * record of its kind. PayEntryFee comes before the game; after a win, PayWin pays and counts
 * before GrantAward hands over the award. The daily bonus is stamped as used separately, so a
 * payout can still read the doubled amounts. The class holds no state of its own.
 */
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/ActionCost.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Host/Clock.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetition;
using PlayerState::PlayerStateContainer;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

ConfCompetitionRewardUtils::EntryResult ConfCompetitionRewardUtils::PayEntryFee(const ConfCompetition& confCompetition)
{
    const std::int64_t price = confCompetition.Price();
    // The price test comes first so that a free event is not refused in debt: with cash at -50 and
    // a price of 0, the second comparison alone would be true. Cash equal to the price is enough.
    if (price > 0 && PlayerStateContainer::GetCashMoney() < price) {
        return EntryResult::NotEnoughMoney;
    }
    PlayerStateContainer::AddCashMoney(-price);
    Helpers::ActionCost::TakeEnergyOrHealth();
    // Sent after both charges, so a listener that reads the player's state sees the fee and the
    // energy already taken.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    return EntryResult::Paid;
}

ConfCompetitionRewardUtils::Rewards ConfCompetitionRewardUtils::PayWin(const ConfCompetition& confCompetition)
{
    // Read once: the win dialog uses up the daily bonus as it opens, and the count must record
    // the money that was paid.
    const Rewards rewards {confCompetition.Exp(), confCompetition.Money(), confCompetition.Popularity()};
    PlayerStateContainer::AddExp(rewards.exp);
    PlayerStateContainer::AddCashMoney(rewards.money);
    PlayerStateContainer::AddPopularity(rewards.popularity);
    ConfCompetitionUtils::UpCompletedCounter(confCompetition.Type(), rewards.money);
    return rewards;
}

void ConfCompetitionRewardUtils::GrantAward(const ConfCompetition& confCompetition)
{
    // Generated offers and headquarters events carry NONE, so for them this method ends here.
    const UpgradeType award = confCompetition.UpgradeType();
    if (award == UpgradeType::NONE) {
        return;
    }
    UpgradeUtils::SetUpgradePurchased(award, true);
    UpgradeUtils::SetUpgradeActive(award, true);
    auto* services = Library::Common::Context::ServicesHelper();
    // The upgrade is already granted at this point; without a services helper only the report is
    // skipped.
    if (const auto achievement = AwardAchievement(award); achievement && services != nullptr) {
        services->SendAchiev(*achievement);
    }
}

std::optional<std::string> ConfCompetitionRewardUtils::AwardAchievement(UpgradeType award)
{
    switch (award) {
    case UpgradeType::ROOM1_MEDAL_1:
        return AppConstants::AchievementFirstImportantCompetition();
    case UpgradeType::ROOM1_CUP_1:
        return AppConstants::AchievementFirstImportantChampionship();
    case UpgradeType::ROOM1_BADGE_1:
        return AppConstants::AchievementListenToAnImportantConference();
    case UpgradeType::ROOM1_BADGE_3:
        return AppConstants::AchievementSpeakAtAnImportantConference();
    default:
        return std::nullopt;
    }
}

void ConfCompetitionRewardUtils::UseUpDailyBonus(Model::ConfCompetitionType type)
{
    // The key ends in the kind's member name, so using up one kind's bonus leaves the others
    // alone. A later call overwrites the earlier time.
    DevContext::DevDataHelper().SetLong(
        std::string(ConfCompetition::competitionTimer) + Model::ConfCompetitionTypeNames.NameOf(type),
        Host::Clock::UtcNowTicks());
}

bool ConfCompetitionRewardUtils::UseUpDailyBonusIfDoubled(const ConfCompetition& confCompetition)
{
    // Asked before the stamp is written, because the stamp ends the doubling and the caller needs
    // the earlier answer.
    const bool doubled = confCompetition.IsDoubleBonus();
    if (doubled) {
        UseUpDailyBonus(confCompetition.Type());
    }
    return doubled;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
