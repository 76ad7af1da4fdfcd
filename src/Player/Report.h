#pragma once

#include "Player/GameFacts.h"
#include "Player/TutorialWatch.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// What one play-through found, written as "report.md" and "report.json" into the report folder
// beside the screenshots ("<milestone>.png").
struct Report {
    struct Milestone {
        std::string name;
        double gameSeconds = 0.0; // calendar seconds since the first start, time away included
        std::int64_t frames = 0;
        int level = 0;
        std::int64_t cash = 0;
        std::string scene;
        std::string screenshot; // file name in the report folder
    };
    struct MissingStep {
        std::string step;
        std::string reason;
        bool expected = false; // this path should have shown it
    };

    std::vector<Milestone> milestones;
    std::vector<TutorialWatch::Shown> stepsShown;
    std::vector<MissingStep> stepsMissing;
    std::vector<std::string> faults; // error lines of the game's log
    std::vector<std::string> blockers; // where and why the player could not go on
    std::string outcome; // "finished", "stuck", "out of frames"
    std::string stoppedAt; // the goal the player was working on at the end
    std::string knownStop; // where this path is known to stop today (empty: nowhere)
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
    int starts = 0;
    GameFacts last;

    bool Failed() const;
    void Write(const std::filesystem::path& folder) const;
    std::string Markdown() const;
    std::string Json() const;
};

} // namespace Quorvane::Kestravon::Player
