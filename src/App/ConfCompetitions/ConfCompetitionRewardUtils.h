#pragma once

#include "App/ConfCompetitions/EventRewards.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// What taking part in an event costs and what its outcome pays, for the event hall and the
// headquarters. It shows nothing: the screens ask and then open their dialogs. Main thread only.
class ConfCompetitionRewardUtils {
public:
    ConfCompetitionRewardUtils() = delete;

    using Rewards = EventRewards;

    enum class EntryResult { Paid, NotEnoughMoney };
    // Takes the entry fee, the energy of an action (health too when no energy is left) and
    // tells the screens. A fee above the cash charges nothing; a free event starts even in debt.
    static EntryResult PayEntryFee(const Model::ConfCompetition& confCompetition);

    // Pays the rewards the event offers now (doubled while the daily bonus of its kind holds)
    // and counts the win of its kind with the money paid; returns what was paid.
    static Rewards PayWin(const Model::ConfCompetition& confCompetition);
    // Buys and activates the event's award upgrade, if it has one, and reports the achievement
    // of the first medal, the first cup, the first listening badge and the speaker's badge.
    static void GrantAward(const Model::ConfCompetition& confCompetition);
    // The games-services achievement an award reports; none for the other awards.
    static std::optional<std::string> AwardAchievement(PlayerState::Upgrades::UpgradeType award);

    // The doubled reward of the kind is used up for a day from now.
    static void UseUpDailyBonus(Model::ConfCompetitionType type);
    // After a win: a doubled reward was paid, so the kind's daily bonus is used up. Returns
    // whether it was doubled.
    static bool UseUpDailyBonusIfDoubled(const Model::ConfCompetition& confCompetition);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
