#pragma once

#include "App/ConfCompetitions/Enemy.h"
#include "App/ConfCompetitions/GameLogic.h"

#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A contest against the 19 computer opponents, made when it starts. At the end the ranking is
// shown once more and the player's place reported.
class OpponentsGameLogic : public GameLogic {
public:
    using GameLogic::GameLogic;

    void StartCompetition() override;
    void EndCompetition() override;

    // The player's place among the opponents (1 wins).
    virtual int Place() const = 0;
    std::vector<Enemy>& Enemies() { return enemies_; }

protected:
    virtual void ShowRanking() = 0;

    std::vector<Enemy> enemies_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
