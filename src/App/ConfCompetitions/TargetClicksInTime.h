#pragma once

#include "App/ConfCompetitions/GameLogic.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The headquarters attack: reach a target of clicks, drawn from the difficulty when the contest
// starts, within 15 seconds; no opponents. The result is reported a second after the end, once
// the scene's falling columns run again.
class TargetClicksInTime : public GameLogic {
public:
    static constexpr float Duration = 15.0f;
    static constexpr float ResultDelaySeconds = 1.0f;
    static constexpr int LostPlace = 20;

    using GameLogic::GameLogic;

    void OnStart() override;
    void StartCompetition() override;
    void EndCompetition() override;
    void Update(float deltaSeconds) override;

    std::int64_t ClicksTarget() const { return clicksTarget_; }
    // The target for a difficulty and a luck draw in [0.8, 1.2].
    static std::int64_t TargetFor(float difficulty, float luck);

protected:
    void UpdateClicks() override;

private:
    void ShowClock();

    std::int64_t clicksTarget_ = 0;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
