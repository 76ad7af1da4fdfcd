#pragma once

#include "App/ConfCompetitions/OpponentsGameLogic.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The cup contest: who first reaches 150 clicks, against 19 opponents. The clock counts up;
// the contest ends when the player reaches the goal or the last opponent does.
class FastestClicksCount : public OpponentsGameLogic {
public:
    static constexpr std::int64_t ClicksCount = 150;

    using OpponentsGameLogic::OpponentsGameLogic;

    void OnStart() override;
    void Update(float deltaSeconds) override;

    // 1 plus the opponents that reached the goal.
    int Place() const override;

protected:
    void UpdateClicks() override;

private:
    void ShowClock();
    void ShowRanking() override;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
