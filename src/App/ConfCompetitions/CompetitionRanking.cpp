/*
 * Builds the short ranking table of a contest and supplies the numbers that drive its opponents.
 * Rows walks the sorted opponents once and slots the player in, with position counting places in
 * the full table, the player's included. MakeEnemies draws the speeds and StepClicks turns one
 * speed into the clicks of a time step; both draw from Host::Random, so their results vary.
 */
#include "App/ConfCompetitions/CompetitionRanking.h"

#include "Host/Random.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

using Row = std::vector<std::string>;

Row GapRow()
{
    return {"", std::string(CompetitionRanking::GapText), ""};
}

Row PositionRow(std::string name, int position, std::string score)
{
    return {std::move(name), std::to_string(position) + ".", std::move(score)};
}

} // namespace

CompetitionScreen::RankingRows CompetitionRanking::Rows(
    const std::vector<Entry>& sortedOpponents, std::int64_t playerClicks, const std::string& playerScore)
{
    CompetitionScreen::RankingRows rows;
    const auto playerRow = [&](int position) { return PositionRow(std::string(PlayerNameKey), position, playerScore); };
    bool placed = false;
    int position = 1;
    // A player in place 10 gives places 1 to 3, a gap, the player, a gap and place 20.
    for (const Entry& opponent : sortedOpponents) {
        // A tie goes to the player, but a finished opponent stays ahead whatever the clicks.
        if (!placed && opponent.clicks <= playerClicks && !opponent.finished) {
            if (position > 4) {
                rows.push_back(GapRow());
            }
            if (position > 18) {
                rows.push_back(GapRow());
            }
            rows.push_back(playerRow(position));
            if (position >= 4 && position <= 18) {
                rows.push_back(GapRow());
            }
            if (position == 4) {
                rows.push_back(GapRow());
            }
            placed = true;
            // The opponent just passed moves down a place, so the last of 19 lands on 20.
            ++position;
        }
        if (position < 4 || position == OpponentsCount + 1) {
            rows.push_back(PositionRow("", position, opponent.score));
        } else if (position == 4 && placed) {
            // Reached when the player is in the first three; otherwise the gaps come with the
            // player's own row.
            rows.push_back(GapRow());
        }
        ++position;
    }
    if (!placed) {
        rows.push_back(GapRow());
        rows.push_back(GapRow());
        rows.push_back(playerRow(OpponentsCount + 1));
    }
    return rows;
}

std::vector<Enemy> CompetitionRanking::MakeEnemies(float difficulty)
{
    std::vector<Enemy> enemies;
    enemies.reserve(OpponentsCount);
    for (int i = 0; i < OpponentsCount; ++i) {
        const float luck = Host::Random::Range(0.8f, 1.2f);
        // With luck 1 and difficulty 5, opponent 10 gets 1 + 3 + 0.5 = 4.5 clicks a second.
        enemies.push_back({2.0f * static_cast<float>(i) / 20.0f + 3.0f + luck * 0.1f * difficulty, 0.0f, 0.0f});
    }
    return enemies;
}

float CompetitionRanking::StepClicks(const Enemy& enemy, float deltaSeconds)
{
    // The enemy stays unchanged: speed 4 over 0.5 seconds with a draw of 1.1 returns 2.2, fraction
    // included.
    return enemy.Speed * Host::Random::Range(0.7f, 1.3f) * deltaSeconds;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
