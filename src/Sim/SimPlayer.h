#pragma once

#include "App/Forward.h"
#include "Sim/PlayerLog.h"
#include "Sim/Strategy.h"

#include <cstdint>
#include <memory>

namespace Quorvane::Kestravon::Sim {

// One simulated player on the game's rules: it plays sessions as its strategy says (taps on the
// keyboard the way the coding screen adds code, sells applications and publishes games, eats,
// rests, buys and places, uses the office, the bank and the events, starts over), and between
// them is away, which the rules apply as the game does when it comes back. Needs a live SimHost.
class SimPlayer {
public:
    // 2025-01-01 00:00 UTC in ticks: day 0 of every simulated player.
    static constexpr std::int64_t StartTicks = 638712864000000000;

    SimPlayer(const Strategy& strategy, PlayerLog& log, class SimHost& host);
    ~SimPlayer();
    SimPlayer(const SimPlayer&) = delete;
    SimPlayer& operator=(const SimPlayer&) = delete;

    // Plays one simulated day: time away up to each session, the session, and away until the
    // day's end; an hour record at each hour passed.
    void PlayDay();
    // Plays for that many seconds from now (a session), without time away before it.
    void PlaySession(std::int64_t seconds);
    // Lets that much time pass away from the game, then comes back.
    void Away(std::int64_t ticks);
    // Hours since the first start, and hours of them played.
    double Hours() const;
    double PlayedHours() const;

private:
    void PlaySecond();
    void Tap();
    void WriteCode();
    void OpenCodingScreen();
    void DrawTapParts();
    void ShowCode();
    void FinishProgramm();
    void StartProgramm();
    void Manage();
    void KeepFedAndRested();
    void BuyItems();
    void UseOffice();
    void EnterEvent();
    void StartOverIfRich();
    void SessionStart();
    void SessionEnd();
    bool CanBuySomething() const;
    bool EverythingBought() const;
    void NoteMilestones();
    void RecordHoursUntil(std::int64_t ticks);
    std::int64_t ElapsedTicks() const;

    const Strategy& strategy_;
    PlayerLog& log_;
    SimHost& host_;
    std::unique_ptr<App::Data::Programm> programm_;
    bool mayHoldUnfinished_ = true;
    std::int64_t codingSpeed_ = 0;
    std::int64_t nextTapAmount_ = 0;
    std::int64_t unchargedTaps_ = 0;
    // Code tapped this second and not yet added to the program.
    std::int64_t unwritten_ = 0;
    double tapCarry_ = 0;
    int day_ = 0;
    std::int64_t playedSeconds_ = 0;
    int rebirths_ = 0;
    int secondsInMinute_ = 0;
    bool enteredEventThisSession_ = false;
    std::int64_t nextHourTicks_ = 0;
    Income hourIncome_;
    std::int64_t bankFlowsThisHour_ = 0;
    std::int64_t lastBank_ = 0;
    std::string boughtThisHour_;
    int levelAtMinuteStart_ = 0;
};

} // namespace Quorvane::Kestravon::Sim
