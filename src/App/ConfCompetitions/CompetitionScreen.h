#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// What the rules of a tapping contest show and report; the competition dialog is one.
class CompetitionScreen {
public:
    using RankingRows = std::vector<std::vector<std::string>>;

    // The clock shows these seconds; the time bar, when the contest has a time limit, is at
    // elapsedShare.
    virtual void ShowTimer(float shownSeconds, std::optional<float> elapsedShare) = 0;
    virtual void ShowClicks(std::int64_t value) = 0;
    virtual void ShowGoalProgress(float progress) = 0;
    // Rows of name (a text key), position and score.
    virtual void ShowRanking(RankingRows rows) = 0;
    virtual void ShowAlert() = 0;
    // A counted tap types a burst of code.
    virtual void TypeCode() = 0;
    virtual void RestartFallingColumns() = 0;
    // The contest is over with this place (1 wins): reported now, or after delaySeconds.
    virtual void EndGame(int place, float delaySeconds) = 0;

protected:
    ~CompetitionScreen() = default;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
