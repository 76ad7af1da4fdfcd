/*
 * Checks the ranking shown after a competition, the random speeds of the opponents and the number
 * of clicks an attack asks for. The ranking is built from plain entries and turned into a short
 * text, so whole tables can be compared at a glance. The random parts are checked against the
 * limits of their ranges.
 */
#include "App/ConfCompetitions/CompetitionRanking.h"

#include "App/ConfCompetitions/TargetClicksInTime.h"
#include "Host/Random.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

// The rows as a short text: "you" for the player, the opponent's position, "…" for a gap.
std::string Pattern(const CompetitionScreen::RankingRows& rows)
{
    // A row holds name, position and score. The gap is looked for in the position first, and a row
    // without the player's name key is an opponent.
    std::string pattern;
    for (const auto& row : rows) {
        pattern += pattern.empty() ? "" : " ";
        if (row[1] == CompetitionRanking::GapText) {
            pattern += "…";
        } else if (row[0] == CompetitionRanking::PlayerNameKey) {
            pattern += "you" + row[1];
        } else {
            pattern += row[1];
        }
    }
    return pattern;
}

// 19 opponents with 100, 99, ... clicks, and a player with just enough to take place p.
TEST(CompetitionRankingTest, ShowsTheTopThreeThePlayerAndTheLastPlace)
{
    std::vector<CompetitionRanking::Entry> opponents;
    for (int i = 0; i < CompetitionRanking::OpponentsCount; ++i) {
        // The clicks run from 100 down to 82. A player aiming for place p has 101 - p clicks, as
        // many as the opponent he pushes down, so equal clicks put the player ahead; at place 20
        // he has 81, fewer than anyone.
        opponents.push_back({100 - i, false, std::to_string(100 - i)});
    }
    // The listed places from 4 to 19 give seven rows with two gaps, even where both gaps stand
    // side by side.
    const std::pair<int, const char*> table[] = {
        {1, "you1. 2. 3. … 20."},
        {2, "1. you2. 3. … 20."},
        {3, "1. 2. you3. … 20."},
        {4, "1. 2. 3. you4. … … 20."},
        {5, "1. 2. 3. … you5. … 20."},
        {12, "1. 2. 3. … you12. … 20."},
        {18, "1. 2. 3. … you18. … 20."},
        {19, "1. 2. 3. … … you19. 20."},
        {20, "1. 2. 3. … … you20."},
    };
    for (const auto& [place, expected] : table) {
        const std::int64_t playerClicks = 100 - place + 1;
        EXPECT_EQ(Pattern(CompetitionRanking::Rows(opponents, playerClicks, "p")), expected) << "place " << place;
    }
}

TEST(CompetitionRankingTest, RowsCarryTheScoresAndTheFinishedNeverTrailThePlayer)
{
    // The flag marks these opponents as finished, which outweighs the equal clicks that would
    // otherwise put the player first.
    const std::vector<CompetitionRanking::Entry> opponents(19, {150, true, "0"});
    const auto rows = CompetitionRanking::Rows(opponents, 150, "0");
    EXPECT_EQ(Pattern(rows), "1. 2. 3. … … you20.") << "a finished opponent stays ahead even at equal clicks";
    EXPECT_EQ(rows.front(), (std::vector<std::string> {"", "1.", "0"}));
    EXPECT_EQ(rows.back(), (std::vector<std::string> {"competition_you", "20.", "0"}));
}

TEST(CompetitionRankingTest, OpponentsGetFasterDownTheFieldAndWithTheDifficulty)
{
    Host::Random::Seed(7);
    const float difficulty = 10.0f;
    const auto enemies = CompetitionRanking::MakeEnemies(difficulty);
    ASSERT_EQ(enemies.size(), 19u);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // At difficulty 10 the first opponent gets a speed from 3.8 to 4.2 and the last one from
        // 5.6 to 6.0.
        const float base = 3.0f + 0.1f * static_cast<float>(i);
        EXPECT_GE(enemies[i].Speed, base + 0.08f * difficulty - 1e-4f) << i;
        EXPECT_LE(enemies[i].Speed, base + 0.12f * difficulty + 1e-4f) << i;
        EXPECT_EQ(enemies[i].ClicksCount, 0.0f);
    }
    for (int frame = 0; frame < 100; ++frame) {
        // A step is speed times time, varied by up to 30 percent either way. At speed 4 and half a
        // second that is 1.4 to 2.6 clicks.
        const float step = CompetitionRanking::StepClicks(enemies[0], 0.5f);
        EXPECT_GE(step, enemies[0].Speed * 0.7f * 0.5f - 1e-4f);
        EXPECT_LE(step, enemies[0].Speed * 1.3f * 0.5f + 1e-4f);
    }
}

TEST(CompetitionRankingTest, TheAttackTargetGrowsWithTheDifficulty)
{
    const struct {
        float difficulty, luck;
        // The target is a whole number, so at difficulty 1 a luck of 0.8 and one of 1.2 both give
        // 74, one above the 73 of difficulty 0.
        std::int64_t target;
    } table[] = {{1, 0.8f, 74}, {1, 1.2f, 74}, {5, 1.0f, 80}, {30, 0.9f, 113}, {0, 1.0f, 73}};
    for (const auto& row : table) {
        EXPECT_EQ(TargetClicksInTime::TargetFor(row.difficulty, row.luck), row.target)
            << row.difficulty << " " << row.luck;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
