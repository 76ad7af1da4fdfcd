/*
 * Runs the contest against a click target. It can end on two paths, from UpdateClicks when the
 * target is reached and from Update when the time is up; both go through EndCompetition, which
 * judges by the clicks and not by the path.
 */
#include "App/ConfCompetitions/TargetClicksInTime.h"

#include "Host/Random.h"
#include "Library/View/Fraction.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::ConfCompetitions {

std::int64_t TargetClicksInTime::TargetFor(float difficulty, float luck)
{
    // Difficulty 45 with luck 1.0 gives (4.5 + 4.8) * 15 = 139.5, cut to 139, plus 1: 140 clicks.
    return static_cast<std::int64_t>((luck * 0.1f * difficulty + 4.8f) * 15.0f) + 1;
}

void TargetClicksInTime::OnStart()
{
    ShowClock();
    screen_.ShowClicks(playerClicks_);
}

void TargetClicksInTime::StartCompetition()
{
    GameLogic::StartCompetition();
    screen_.ShowRanking({});
    clicksTarget_ = TargetFor(difficulty_, Host::Random::Range(0.8f, 1.2f));
}

void TargetClicksInTime::Update(float deltaSeconds)
{
    if (!active_) {
        return;
    }
    timer_ += deltaSeconds;
    ShowClock();
    if (timer_ >= Duration) {
        EndCompetition();
    }
}

void TargetClicksInTime::EndCompetition()
{
    GameLogic::EndCompetition();
    int place = 1;
    if (playerClicks_ < clicksTarget_) {
        screen_.ShowAlert();
        place = LostPlace;
    }
    screen_.RestartFallingColumns();
    screen_.EndGame(place, ResultDelaySeconds);
}

void TargetClicksInTime::UpdateClicks()
{
    screen_.ShowGoalProgress(std::min(Library::View::Fraction::Ratio(playerClicks_, clicksTarget_), 1.0f));
    screen_.ShowClicks(playerClicks_);
    // Without the active_ test a click counted outside a running contest could end it.
    if (active_ && playerClicks_ >= clicksTarget_) {
        EndCompetition();
    }
}

void TargetClicksInTime::ShowClock()
{
    screen_.ShowTimer(std::max(Duration - timer_, 0.0f), std::max(0.0f, timer_ / Duration));
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
