#pragma once

#include "App/ConfCompetitions/Model/ConfCompetitionType.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::ConfCompetitions::Model {

// One conference, competition or headquarters event with its base rewards. Each reward is held
// as two addends of which only the sum is used. The rewards it pays are computed on every read
// from the store and the clock: doubled while the daily bonus of its kind holds, money also
// times the rebirth rate.
class ConfCompetition {
public:
    // Prefix of the daily bonus stamp key: UTC ticks at which the doubled reward of a kind was
    // last used up (by a doubled win or by a failure); 0 if never.
    static constexpr std::string_view competitionTimer = "competition_time_";

    ConfCompetition(ConfCompetitionType type, std::string nameKey, std::string descriptionKey, std::string iconName,
        std::int64_t exp1, std::int64_t exp2, std::int64_t money1, std::int64_t money2, std::int64_t popularity1,
        std::int64_t popularity2, float difficulty, PlayerState::Upgrades::UpgradeType upgradeType);
    // Splits each total into two addends with random draws; the money addends are derived from
    // the experience total, so money2 may be negative.
    ConfCompetition(ConfCompetitionType type, std::string nameKey, std::string descriptionKey, std::string iconName,
        std::int64_t exp, std::int64_t money, std::int64_t popularity, float difficulty,
        PlayerState::Upgrades::UpgradeType upgradeType);

    ConfCompetitionType Type() const { return type_; }
    const std::string& NameKey() const { return nameKey_; }
    const std::string& DescriptionKey() const { return descriptionKey_; }
    const std::string& IconName() const { return iconName_; }
    float Difficulty() const { return difficulty_; }
    // The award that winning grants; NONE for generated events.
    PlayerState::Upgrades::UpgradeType UpgradeType() const { return upgradeType_; }

    // The rewards as offered, before a doubling and the rebirth rate.
    std::int64_t BaseExp() const { return exp1_ + exp2_; }
    std::int64_t BaseMoney() const { return money1_ + money2_; }
    std::int64_t BasePopularity() const { return popularity1_ + popularity2_; }

    // No stamp of this kind, or more than one day since it.
    bool IsDoubleBonus() const;
    std::int64_t Exp() const;
    std::int64_t Money() const;
    std::int64_t Popularity() const;
    // The entry fee: a third of the single money reward, whether or not it is doubled now.
    std::int64_t Price() const;

private:
    std::int64_t WithBonus(std::int64_t reward) const;
    // The money reward times the rebirth rate, not doubled.
    std::int64_t SingleMoney() const;

    ConfCompetitionType type_;
    std::string nameKey_;
    std::string descriptionKey_;
    std::string iconName_;
    std::int64_t exp1_;
    std::int64_t exp2_;
    std::int64_t money1_;
    std::int64_t money2_;
    std::int64_t popularity1_;
    std::int64_t popularity2_;
    float difficulty_;
    PlayerState::Upgrades::UpgradeType upgradeType_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions::Model
