#pragma once

#include "App/ConfCompetitions/OpponentsGameLogic.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The medal contest: who taps most in 15 seconds, against 19 opponents. The clock counts down.
class MaxClicksInTime : public OpponentsGameLogic {
public:
    static constexpr float Duration = 15.0f;

    using OpponentsGameLogic::OpponentsGameLogic;

    void OnStart() override;
    void Update(float deltaSeconds) override;

    // 1 plus the opponents with more whole clicks than the player (a tie counts for the player).
    int Place() const override;

protected:
    void UpdateClicks() override;

private:
    void ShowClock();
    void ShowRanking() override;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
