/*
 * Looks up the games-services identifier for each achievement and for the leaderboard through one
 * helper, passing the function's own name as the key. Nothing is kept here, so each call asks the
 * helper again and returns its own string.
 */
#include "App/AppConstants.h"

#include "App/Helpers/GamesServicesIds.h"

namespace Quorvane::Kestravon::App {

// clang-format off
std::string AppConstants::AchievementWrite5Programs() { return Helpers::GamesServicesIds::Id("AchievementWrite5Programs"); }
// The quoted text is the lookup key and is independent of the function's name. Renaming the
// function leaves the identifier alone, while editing the text asks for a different one.
std::string AppConstants::AchievementPublish5Games() { return Helpers::GamesServicesIds::Id("AchievementPublish5Games"); }
std::string AppConstants::AchievementNewApartment() { return Helpers::GamesServicesIds::Id("AchievementNewApartment"); }
std::string AppConstants::AchievementMoveToBarcelona() { return Helpers::GamesServicesIds::Id("AchievementMoveToBarcelona"); }
std::string AppConstants::AchievementOpenOffice() { return Helpers::GamesServicesIds::Id("AchievementOpenOffice"); }
std::string AppConstants::AchievementFirstImportantCompetition() { return Helpers::GamesServicesIds::Id("AchievementFirstImportantCompetition"); }
std::string AppConstants::AchievementFirstImportantChampionship() { return Helpers::GamesServicesIds::Id("AchievementFirstImportantChampionship"); }
std::string AppConstants::AchievementListenToAnImportantConference() { return Helpers::GamesServicesIds::Id("AchievementListenToAnImportantConference"); }
std::string AppConstants::AchievementSpeakAtAnImportantConference() { return Helpers::GamesServicesIds::Id("AchievementSpeakAtAnImportantConference"); }
std::string AppConstants::LeaderboardPopularity() { return Helpers::GamesServicesIds::Id("LeaderboardPopularity"); }
// clang-format on

} // namespace Quorvane::Kestravon::App
