#pragma once

#include "App/ConfCompetitions/CompetitionScreen.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The rules of one tapping contest, shown on a CompetitionScreen: waiting until the first tap,
// running, then ended for good. The first tap only starts the contest; every further tap while
// it runs costs the energy of a coding tap (health when no energy is left), counts one click and
// types a burst of code. Taps after the end change nothing but the click display.
class GameLogic {
public:
    GameLogic(CompetitionScreen& screen, float difficulty);
    virtual ~GameLogic() = default;
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    // Shows the clock and the counter of a contest that has not started.
    virtual void OnStart() = 0;
    virtual void StartCompetition();
    virtual void EndCompetition();
    void TypeProgrammClicked();
    // One frame of deltaSeconds; nothing happens unless the contest runs.
    virtual void Update(float deltaSeconds) = 0;

    bool Active() const { return active_; }
    bool Ended() const { return ended_; }
    float Timer() const { return timer_; }
    std::int64_t PlayerClicks() const { return playerClicks_; }

protected:
    // The click display after a tap, and a goal reached by it.
    virtual void UpdateClicks() = 0;

    CompetitionScreen& screen_;
    float difficulty_;
    bool active_ = false;
    bool ended_ = false;
    float timer_ = 0.0f;
    std::int64_t playerClicks_ = 0;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
