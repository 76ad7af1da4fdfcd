/*
 * Resolves a games-services name to the identifier to use, from a fixed table that the settings
 * can override. Id looks the name up in Rows first, so an unknown name throws even if a setting
 * exists for it.
 */
#include "App/Helpers/GamesServicesIds.h"

#include "Host/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Helpers {

const std::array<GamesServicesIds::Row, 10>& GamesServicesIds::Rows()
{
    // The views point at string literals, so they stay valid for the whole run. The array's size
    // is part of its type: with fewer than ten rows the rest would be filled with empty ones.
    static const std::array<Row, 10> rows {{
        {"AchievementWrite5Programs", "achievement_write_5_programs", "services_achievement_write_5_programs", 5},
        {"AchievementPublish5Games", "achievement_publish_5_games", "services_achievement_publish_5_games", 5},
        {"AchievementNewApartment", "achievement_new_apartment", "services_achievement_new_apartment", 1},
        {"AchievementMoveToBarcelona", "achievement_move_to_barcelona", "services_achievement_move_to_barcelona", 1},
        {"AchievementOpenOffice", "achievement_open_office", "services_achievement_open_office", 1},
        {"AchievementFirstImportantCompetition", "achievement_first_important_competition",
            "services_achievement_first_important_competition", 1},
        {"AchievementFirstImportantChampionship", "achievement_first_important_championship",
            "services_achievement_first_important_championship", 1},
        {"AchievementListenToAnImportantConference", "achievement_listen_to_an_important_conference",
            "services_achievement_listen_to_an_important_conference", 1},
        {"AchievementSpeakAtAnImportantConference", "achievement_speak_at_an_important_conference",
            "services_achievement_speak_at_an_important_conference", 1},
        {"LeaderboardPopularity", "leaderboard_popularity", "services_leaderboard_popularity", 0},
    }};
    return rows;
}

std::string GamesServicesIds::Id(std::string_view name)
{
    const auto& rows = Rows();
    auto row = std::find_if(rows.begin(), rows.end(), [name](const Row& candidate) { return candidate.name == name; });
    if (row == rows.end()) {
        throw std::out_of_range("Missing games-services identifier for : \"" + std::string(name) + "\"");
    }
    const std::string issued(row->issuedId);
    Host::Engine* engine = Host::Engine::Current();
    // Settings are reached through the engine, so without one the issued identifier is the answer.
    if (engine == nullptr) {
        return issued;
    }
    // For "LeaderboardPopularity" this reads "AppConstants_LeaderboardPopularity" and falls back
    // on "leaderboard_popularity".
    const std::string id = engine->Settings().GetString(std::string(SettingPrefix) + std::string(name), issued);
    // A setting that is present but empty counts as not set.
    return id.empty() ? issued : id;
}

} // namespace Quorvane::Kestravon::App::Helpers
