#pragma once

#include "Player/EconomyLog.h"
#include "Player/GameSession.h"
#include "Player/LogWatch.h"
#include "Player/Plan.h"
#include "Player/Report.h"
#include "Player/TutorialWatch.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// Plays the game as a new player would: follows the tutorial's hand whenever a step is up,
// otherwise answers pop-ups, looks after food and sleep, and works through the plan's goals,
// noting each milestone with a screenshot. Stops when the plan is done, when a goal makes no
// progress for its whole budget (stuck), or after the most frames it may play.
class Player {
public:
    struct Options {
        std::filesystem::path reportFolder;
        std::int64_t maxFrames = 200000;
        // Steps this path must show; a step of it never shown fails the run.
        std::vector<std::string> expectedSteps;
        std::string knownStop;
        // Empty: no economy log is written.
        std::filesystem::path economyLog;
    };

    Player(GameSession& session, LogWatch& log, PlayerClock& clock, Options options);

    Report Play();

private:
    // Frames between two looks at the screen: a player's pace.
    static constexpr int FramesPerLook = 6;

    void Do(const Choice& choice);
    // What a question or message of the common dialog tells about prices and money.
    void ReadDialog();
    Choice Decide(const Screen& screen, const GameFacts& facts, const Goal& goal);
    Choice LookAfterNeeds(const Screen& screen, const GameFacts& facts);
    void NoteMilestones(const GameFacts& facts);
    void Remember(const GameFacts& facts);
    void NoteMilestone(const std::string& name, const GameFacts& facts);
    void FinishReport(const GameFacts& facts);
    void Trace(const std::string& line);

    GameSession& session_;
    LogWatch& log_;
    PlayerClock& clock_;
    Options options_;
    TutorialWatch tutorial_;
    std::vector<Goal> goals_;
    std::size_t goalIndex_ = 0;
    std::int64_t goalStartedAtFrame_ = 0;
    Memory memory_;
    std::set<std::string> milestonesSeen_;
    GameFacts previous_;
    Report report_;
    std::ofstream trace_;
    std::string dialogText_;
    EconomyLog economy_;
};

} // namespace Quorvane::Kestravon::Player
