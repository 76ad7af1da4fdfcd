/*
 * Makes new opponents from the difficulty at each start; at the end the base class ends the
 * contest before the ranking and the place are shown.
 */
#include "App/ConfCompetitions/OpponentsGameLogic.h"

#include "App/ConfCompetitions/CompetitionRanking.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

void OpponentsGameLogic::StartCompetition()
{
    GameLogic::StartCompetition();
    enemies_ = CompetitionRanking::MakeEnemies(difficulty_);
}

void OpponentsGameLogic::EndCompetition()
{
    GameLogic::EndCompetition();
    ShowRanking();
    screen_.EndGame(Place(), 0.0f);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
