#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App {

// The game's own message names and shared numbers.
class AppConstants {
public:
    AppConstants() = delete;

    static constexpr std::string_view MessagePlayerStateChanged = "PLAYER_STATE_CHANGED";
    static constexpr std::string_view MessagePlayerViewChanged = "PLAYER_VIEW_CHANGED";
    static constexpr std::string_view MessagePlayerLevelUp = "PLAYER_LEVEL_UP";
    static constexpr std::string_view MessagePlayerHospitalized = "PLAYER_HOSPITALIZED";
    static constexpr std::string_view MessageUpgradesChanged = "UPGRADES_CHANGED";
    static constexpr std::string_view MessageWorkplacesChanged = "WORKPLACES_CHANGED";
    static constexpr std::string_view MessageEarnByGames = "EARNED_BY_GAME";

    // Energy taken by one coding tap, and by every other action (starting a program, a sale,
    // a purchase, a placement, a meal, a change of location...).
    static constexpr std::int64_t EnergyPerProgrammClick = 7;
    static constexpr std::int64_t EnergyPerAction = 50;

    // The games-services identifiers of the game's achievements and of the popularity
    // leaderboard: each is the host setting "AppConstants_<name>" when set, else the identifier
    // issued for the game (GamesServicesIds).
    static std::string AchievementWrite5Programs();
    static std::string AchievementPublish5Games();
    static std::string AchievementNewApartment();
    static std::string AchievementMoveToBarcelona();
    static std::string AchievementOpenOffice();
    static std::string AchievementFirstImportantCompetition();
    static std::string AchievementFirstImportantChampionship();
    static std::string AchievementListenToAnImportantConference();
    static std::string AchievementSpeakAtAnImportantConference();
    static std::string LeaderboardPopularity();

    // Resource folder of the player's portraits and their backgrounds.
    static constexpr std::string_view PlayerViewFolder = "PlayerView/";
};

} // namespace Quorvane::Kestravon::App
