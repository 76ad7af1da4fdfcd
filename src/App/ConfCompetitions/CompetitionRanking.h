#pragma once

#include "App/ConfCompetitions/CompetitionScreen.h"
#include "App/ConfCompetitions/Enemy.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The ranking of a medal or cup contest: the first three places, the player's row and the last
// place, with "..." rows for what is left out.
class CompetitionRanking {
public:
    CompetitionRanking() = delete;

    static constexpr std::string_view PlayerNameKey = "competition_you";
    static constexpr std::string_view GapText = "...";
    static constexpr int OpponentsCount = 19;

    // One opponent, in ranking order: whole clicks, whether it reached the goal, its score text.
    struct Entry {
        std::int64_t clicks = 0;
        bool finished = false;
        std::string score;
    };

    // The player takes the first position whose opponent has no more whole clicks than the
    // player and has not finished; never placed, the player is last.
    static CompetitionScreen::RankingRows Rows(
        const std::vector<Entry>& sortedOpponents, std::int64_t playerClicks, const std::string& playerScore);

    // The 19 opponents of a contest of this difficulty: about 3 + 0.1 i clicks a second each,
    // plus 0.08 to 0.12 a point of difficulty (one draw each).
    static std::vector<Enemy> MakeEnemies(float difficulty);
    // Adds what each opponent typed in deltaSeconds, at 0.7 to 1.3 times its speed (one draw each).
    static float StepClicks(const Enemy& enemy, float deltaSeconds);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
