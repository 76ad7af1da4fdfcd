/*
 * Runs the contest for the most clicks before the time is up. Update moves the clock and the
 * opponents, and only the clock ends the contest; taps just raise the player's count. Standings
 * compare whole clicks, though opponents gather fractions of a click between frames.
 */
#include "App/ConfCompetitions/MaxClicksInTime.h"

#include "App/ConfCompetitions/CompetitionRanking.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

std::int64_t WholeClicks(const Enemy& enemy)
{
    return static_cast<std::int64_t>(std::floor(enemy.ClicksCount));
}

} // namespace

void MaxClicksInTime::OnStart()
{
    ShowClock();
    screen_.ShowClicks(playerClicks_);
}

void MaxClicksInTime::Update(float deltaSeconds)
{
    if (!active_) {
        return;
    }
    timer_ += deltaSeconds;
    for (Enemy& enemy : enemies_) {
        enemy.ClicksCount += CompetitionRanking::StepClicks(enemy, deltaSeconds);
    }
    ShowRanking();
    ShowClock();
    // Checked after the step, so the last frame still counts for the opponents and is drawn before
    // the contest ends.
    if (timer_ >= Duration) {
        EndCompetition();
    }
}

int MaxClicksInTime::Place() const
{
    // Only opponents strictly ahead count, so a tie goes to the player: with 80 clicks against
    // 80.9 and 81.2, the place is 2.
    const auto ahead = std::count_if(
        enemies_.begin(), enemies_.end(), [this](const Enemy& enemy) { return WholeClicks(enemy) > playerClicks_; });
    return 1 + static_cast<int>(ahead);
}

void MaxClicksInTime::UpdateClicks()
{
    screen_.ShowClicks(playerClicks_);
}

void MaxClicksInTime::ShowClock()
{
    // The time left stops at 0 when the last frame runs past Duration.
    screen_.ShowTimer(std::max(Duration - timer_, 0.0f), std::max(0.0f, timer_ / Duration));
}

void MaxClicksInTime::ShowRanking()
{
    std::vector<Enemy> sorted = enemies_;
    // Sorts a copy by exact clicks, so fractions decide between opponents that show the same
    // number.
    std::sort(
        sorted.begin(), sorted.end(), [](const Enemy& a, const Enemy& b) { return a.ClicksCount > b.ClicksCount; });
    std::vector<CompetitionRanking::Entry> entries;
    entries.reserve(sorted.size());
    for (const Enemy& enemy : sorted) {
        entries.push_back({WholeClicks(enemy), false, std::to_string(WholeClicks(enemy))});
    }
    screen_.ShowRanking(CompetitionRanking::Rows(entries, playerClicks_, std::to_string(playerClicks_)));
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
