/*
 * Holds the state and the tap handling shared by the contests. Two flags give three states:
 * neither set is waiting, active_ is running, ended_ is over.
 */
#include "App/ConfCompetitions/GameLogic.h"

#include "App/AppConstants.h"
#include "App/PlayerState/PlayerStateContainer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

using PlayerState::PlayerStateContainer;

GameLogic::GameLogic(CompetitionScreen& screen, float difficulty)
    : screen_(screen)
    , difficulty_(difficulty)
{
}

void GameLogic::StartCompetition()
{
    active_ = true;
    ended_ = false;
}

void GameLogic::EndCompetition()
{
    active_ = false;
    ended_ = true;
}

void GameLogic::TypeProgrammClicked()
{
    if (!active_ && !ended_) {
        StartCompetition();
    } else if (active_) {
        PlayerStateContainer::AddEnergy(-AppConstants::EnergyPerProgrammClick);
        // Energy is read after the tap is paid, so the tap that brings it to 0 already costs
        // health.
        if (PlayerStateContainer::GetEnergy() == 0) {
            PlayerStateContainer::AddHealth(-AppConstants::EnergyPerProgrammClick);
        }
        ++playerClicks_;
        screen_.TypeCode();
    }
    // Runs for every tap, including the one that only starts the contest.
    UpdateClicks();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
