#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/ConfCompetitions/Model/ConfCompetitionType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The name and description keys of one generated event.
struct ConfCompetitionInfo {
    std::string NameKey;
    std::string DescriptionKey;
};

// Rules of the events: generated offers whose rewards grow with the events of their kind already
// won, the record of wins, the required event that blocks the room progression, and the single
// pending task of the headquarters. Draws go through Host::Random, times through Host::Clock.
// Main thread only.
class ConfCompetitionUtils {
public:
    ConfCompetitionUtils() = delete;

    // Followed by a kind's member name: events of that kind won, and the money they paid.
    static constexpr std::string_view CompletedCounterPrefix = "conf_competition_";
    static constexpr std::string_view CompletedMoneyPrefix = "conf_money_";
    // The pending headquarters task: 0 none, else the kind's value plus one.
    static constexpr std::string_view HeadquarterTypePref = "headquarter_type";
    // 1-based position of the pending task's keys in its table; 0 none.
    static constexpr std::string_view HeadquarterInfoPref = "headquarter_info";
    // UTC ticks at which the last task was set.
    static constexpr std::string_view HeadquarterNewTaskTime = "headquarter_time";
    static constexpr int HallOffersCount = 4;

    using Infos = std::array<ConfCompetitionInfo, 10>;
    // Medal and cup events.
    static const Infos& CompetitionInfos();
    // Talking and listening conferences.
    static const Infos& ConfInfos();
    static const Infos& HeadquarterAttackInfos();
    static const Infos& HeadquarterDefInfos();

    static std::vector<Model::ConfCompetition> GetMedalCompetitions(int count);
    static std::vector<Model::ConfCompetition> GetCupCompetitions(int count);
    static std::vector<Model::ConfCompetition> GetListenConfs(int count);
    static std::vector<Model::ConfCompetition> GetTalkConfs(int count);

    // Base rewards of a new event of the kind, each with its own luck draw.
    static std::int64_t GetExpBonus(Model::ConfCompetitionType type);
    static std::int64_t GetMoneyBonus(Model::ConfCompetitionType type);
    static std::int64_t GetPopularityBonus(Model::ConfCompetitionType type);
    // The same for a given number of wins and luck factor.
    static std::int64_t ExpBonus(std::int64_t completed, float luck);
    static std::int64_t MoneyBonus(std::int64_t completed, float luck);
    static std::int64_t PopularityBonus(std::int64_t completed, float luck);
    // The luck factor for a draw in [0, 420): 0.7 for the lowest 90 draws up to 1.0 for the
    // highest 30, the weights falling by ten from one factor to the next.
    static float LuckFactor(int draw);

    static std::int64_t GetCompletedCounter(Model::ConfCompetitionType type);
    static std::int64_t GetCompletedMoney(Model::ConfCompetitionType type);
    static void UpCompletedCounter(Model::ConfCompetitionType type, std::int64_t money);

    // The event that grants the next upgrade of the room progression, while that upgrade is an
    // award; nullptr otherwise.
    static const Model::ConfCompetition* GetRequiredConfCompetition();

    static Model::ConfCompetition GetHeadquarterAttack();
    static Model::ConfCompetition GetHeadquarterDef();
    // The pending task with freshly drawn rewards (they differ from read to read); none when no
    // task is pending. A stored position outside the table reads as its nearest end.
    static std::optional<Model::ConfCompetition> GetHeadquarterConfCompetition();
    // A task is pending and the office is owned.
    static bool GetHeadquarterTask();
    // Stores a headquarters event as the pending task and stamps the time; none clears the task
    // and keeps the time. Throws std::invalid_argument for an event of another kind, which
    // could not be read back as a task.
    static void SetHeadquarterConfCompetition(const std::optional<Model::ConfCompetition>& confCompetition);
    // A new task (attack or defence, one draw) when the office is owned and none is pending.
    static bool SetNewConfCompetitionByLevel();
    // The same, but only once more than a day has passed since the last task was set.
    static bool SetNewConfCompetitionByTime();
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
