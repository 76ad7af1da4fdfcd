/*
 * Runs the race to a fixed number of clicks. Opponents advance every frame in Update, the player
 * through taps, which reach UpdateClicks; either path can end the contest. An opponent's finish is
 * recorded as its CompleteTime, and both the place and the ranking are read from that.
 */
#include "App/ConfCompetitions/FastestClicksCount.h"

#include "App/ConfCompetitions/CompetitionRanking.h"
#include "Library/View/Fraction.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

constexpr float Goal = static_cast<float>(FastestClicksCount::ClicksCount);

bool Finished(const Enemy& enemy)
{
    return enemy.CompleteTime > 0.0f;
}

std::int64_t WholeClicks(const Enemy& enemy)
{
    return static_cast<std::int64_t>(std::floor(enemy.ClicksCount));
}

} // namespace

void FastestClicksCount::OnStart()
{
    ShowClock();
    UpdateClicks();
}

void FastestClicksCount::Update(float deltaSeconds)
{
    if (!active_) {
        return;
    }
    timer_ += deltaSeconds;
    for (Enemy& enemy : enemies_) {
        // Finished opponents are skipped, so their CompleteTime keeps the first moment they
        // reached the goal.
        if (enemy.ClicksCount >= Goal) {
            continue;
        }
        enemy.ClicksCount = std::min(enemy.ClicksCount + CompetitionRanking::StepClicks(enemy, deltaSeconds), Goal);
        if (enemy.ClicksCount >= Goal) {
            enemy.CompleteTime = timer_;
        }
    }
    if (std::all_of(enemies_.begin(), enemies_.end(), Finished)) {
        EndCompetition();
    }
    // Drawn even when the contest has just ended, so the screen shows the final standing.
    ShowRanking();
    ShowClock();
}

int FastestClicksCount::Place() const
{
    return 1 + static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), Finished));
}

void FastestClicksCount::UpdateClicks()
{
    // The counter shows the clicks still to go while the bar fills: after 30 taps it shows 120 and
    // the bar stands at 0.2.
    screen_.ShowClicks(ClicksCount - playerClicks_);
    screen_.ShowGoalProgress(std::min(Library::View::Fraction::Ratio(playerClicks_, ClicksCount), 1.0f));
    // Taps after the end still come here, and the ended check keeps them from ending the contest
    // again.
    if (!ended_ && playerClicks_ >= ClicksCount) {
        EndCompetition();
    }
}

void FastestClicksCount::ShowClock()
{
    screen_.ShowTimer(timer_, std::nullopt);
}

void FastestClicksCount::ShowRanking()
{
    std::vector<Enemy> sorted = enemies_;
    // Opponents at the goal are ordered by time. In a mixed pair the click counts decide, which
    // puts the finished one first, as the others are still below the goal.
    std::sort(sorted.begin(), sorted.end(), [](const Enemy& a, const Enemy& b) {
        if (Finished(a) && Finished(b)) {
            return a.CompleteTime < b.CompleteTime;
        }
        return a.ClicksCount > b.ClicksCount;
    });
    std::vector<CompetitionRanking::Entry> entries;
    entries.reserve(sorted.size());
    for (const Enemy& enemy : sorted) {
        // With 149.7 clicks an opponent counts as 149 and has 1 left.
        entries.push_back({WholeClicks(enemy), Finished(enemy), std::to_string(ClicksCount - WholeClicks(enemy))});
    }
    screen_.ShowRanking(CompetitionRanking::Rows(entries, playerClicks_, std::to_string(ClicksCount - playerClicks_)));
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
